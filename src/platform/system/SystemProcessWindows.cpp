#include "platform/system/SystemProcess.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include <cstdio>

namespace tvx::sys {

int runInPlace(const char* name, int argc, char** argv, int firstArgument)
{
    QCoreApplication app(argc, argv);
    const QString program = QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                            QString::fromLatin1(name) + QStringLiteral(".exe");
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.setInputChannelMode(QProcess::ForwardedInputChannel);
    child.start(program, QCoreApplication::arguments().mid(firstArgument));
    if (!child.waitForStarted(-1)) {
        std::fprintf(stderr, "Nie można uruchomić programu %s: %s\n", QFile::encodeName(program).constData(),
                     child.errorString().toLocal8Bit().constData());
        return 1;
    }
    child.waitForFinished(-1);
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : 1;
}

} // namespace tvx::sys
