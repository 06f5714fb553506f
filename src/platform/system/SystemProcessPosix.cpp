#include "platform/system/SystemProcess.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace tvx::sys {

namespace {

/// This program's folder, from the system rather than argv[0] (which a
/// script may set to anything).
QByteArray ownFolder()
{
    const QString self = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    return QFile::encodeName(QFileInfo(self).path());
}

} // namespace

int runInPlace(const char* name, int argc, char** argv, int firstArgument)
{
    const QByteArray program = ownFolder() + '/' + name;
    std::vector<char*> args{const_cast<char*>(program.constData())};
    for (int i = firstArgument; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    ::execv(program.constData(), args.data());
    std::fprintf(stderr, "Nie można uruchomić programu %s: %s\n", program.constData(), std::strerror(errno));
    return 1;
}

} // namespace tvx::sys
