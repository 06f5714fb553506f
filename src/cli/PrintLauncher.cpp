#include "PrintLauncher.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

#ifdef _WIN32
#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#else
#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <vector>
#endif

namespace tvx::cli {

#ifdef _WIN32

int launchPrintCommand(int argc, char** argv)
{
    // Windows has no exec that keeps the process: the print program runs as a
    // child sharing this console, and its exit status becomes this one's.
    QCoreApplication app(argc, argv);
    const QString program = QCoreApplication::applicationDirPath() + QLatin1Char('/')
                            + QString::fromLatin1(kPrintProgram) + QStringLiteral(".exe");
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.setInputChannelMode(QProcess::ForwardedInputChannel);
    child.start(program, QCoreApplication::arguments().mid(2));
    if (!child.waitForStarted(-1)) {
        std::fprintf(stderr, "Nie można uruchomić programu %s: %s\n", QFile::encodeName(program).constData(),
                     child.errorString().toLocal8Bit().constData());
        return 1;
    }
    child.waitForFinished(-1);
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : 1;
}

#else

namespace {

/// This program's folder, from the system rather than argv[0] (which a
/// script may set to anything).
QByteArray ownFolder()
{
    const QString self = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    return QFile::encodeName(QFileInfo(self).path());
}

} // namespace

int launchPrintCommand(int argc, char** argv)
{
    const QByteArray program = ownFolder() + '/' + kPrintProgram;
    // The print program's arguments: the same, "print" left out.
    std::vector<char*> args{const_cast<char*>(program.constData())};
    for (int i = 2; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    ::execv(program.constData(), args.data());
    std::fprintf(stderr, "Nie można uruchomić programu %s: %s\n", program.constData(), std::strerror(errno));
    return 1;
}

#endif

} // namespace tvx::cli
