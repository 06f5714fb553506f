#include "platform/system/Paths.h"

#include "platform/system/ResourceSync.h"

#include <QDir>

#ifndef TERVENIX_RESOURCES_DIR
#error "TERVENIX_RESOURCES_DIR must name the shipped resources folder"
#endif

namespace tvx::paths {

namespace {

QString environmentPath(const char* name)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? QString() : QDir(value).absolutePath();
}

QString inHome(const char* relative)
{
    return QDir(home()).filePath(QLatin1String(relative));
}

const char* const homeFolders[] = {"Dane", "TEMP", "SZABLONY", "Help", "POMOC"};

} // namespace

QString home()
{
    const QString fromEnvironment = environmentPath("TERVENIX_HOME");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QDir(QDir::homePath()).filePath(QStringLiteral(".local/share/Tervenix"));
}

QString dataDir()
{
    return inHome("Dane");
}
QString tempDir()
{
    return inHome("TEMP");
}
QString templatesDir()
{
    return inHome("SZABLONY");
}
QString helpDir()
{
    return inHome("Help");
}
QString pomocDir()
{
    return inHome("POMOC");
}
QString iniFile()
{
    return inHome("Tervenix.INI");
}
QString engineIniFile()
{
    return inHome("Tervenix-engine.ini");
}

QString resourcesDir()
{
    const QString fromEnvironment = environmentPath("TERVENIX_RESOURCES");
    return fromEnvironment.isEmpty() ? QStringLiteral(TERVENIX_RESOURCES_DIR) : fromEnvironment;
}

bool prepareHome(QString* error)
{
    const QDir root(home());
    for (const char* folder : homeFolders) {
        if (!root.mkpath(QLatin1String(folder))) {
            if (error)
                *error = QStringLiteral("Nie można utworzyć katalogu %1")
                             .arg(root.filePath(QLatin1String(folder)));
            return false;
        }
    }
    return syncResources(resourcesDir(), root.path(),
                         {QStringLiteral("SZABLONY"), QStringLiteral("Help"), QStringLiteral("POMOC")},
                         error);
}

} // namespace tvx::paths
