/*
 * Works out every location from the environment on each call: the home comes from TERVENIX_HOME or
 * the platform default, and its folders and ini files are names joined onto it. The shipped
 * resource roots come in a fixed order of preference. shippedDir and helpDocument search those
 * roots and fall back to a definite path instead of failing. prepareHome creates the home folders
 * first and then hands the shipped trees to syncResources, which copies them into the home.
 */
#include "platform/system/Paths.h"

#include "platform/system/ResourceSync.h"
#include "platform/system/SystemFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#if !defined(TERVENIX_RESOURCES_DIR) || !defined(TERVENIX_BUILD_RESOURCES_DIR) || !defined(TERVENIX_INSTALLED_RESOURCES_DIR)
#error "TERVENIX_RESOURCES_DIR, TERVENIX_BUILD_RESOURCES_DIR and TERVENIX_INSTALLED_RESOURCES_DIR must name the shipped resources folders"
#endif

namespace tvx::paths {

namespace {

// An unset or empty variable gives an empty string, which callers read as not set; a relative
// value is made absolute against the current directory.
QString environmentPath(const char* name)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? QString() : QDir(value).absolutePath();
}

QString inHome(const char* relative)
{
    return QDir(home()).filePath(QLatin1String(relative));
}

// The folders prepareHome creates, in this order; the first one that cannot be made stops it.
const char* const homeFolders[] = {"Dane", "TEMP", "SZABLONY", "Help", "POMOC"};

// The installed layout (see sys::installedResourcesDir). Empty when no
// application object exists yet.
QString besideInstalledProgram()
{
    if (!QCoreApplication::instance())
        return {};
    return sys::installedResourcesDir(QCoreApplication::applicationDirPath());
}

bool isDir(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

} // namespace

QString home()
{
    const QString fromEnvironment = environmentPath("TERVENIX_HOME");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return sys::defaultHome();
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

QStringList resourceRoots()
{
    const QString fromEnvironment = environmentPath("TERVENIX_RESOURCES");
    if (!fromEnvironment.isEmpty())
        return {fromEnvironment};
    const QString installed = besideInstalledProgram();
    if (isDir(installed))
        return {installed};
    QStringList roots;
    for (const QString& root : {QStringLiteral(TERVENIX_RESOURCES_DIR), QStringLiteral(TERVENIX_BUILD_RESOURCES_DIR)})
        if (isDir(root))
            roots.append(root);
    const QString configured = QStringLiteral(TERVENIX_INSTALLED_RESOURCES_DIR);
    // The configured folder is added when it exists, or as the only entry when nothing else was
    // found, which keeps the list non-empty.
    if (roots.isEmpty() || isDir(configured))
        roots.append(configured);
    return roots;
}

QString shippedDir(const QString& tree)
{
    const QStringList roots = resourceRoots();
    for (const QString& root : roots) {
        const QString path = QDir(root).filePath(tree);
        if (isDir(path))
            return path;
    }
    // No root holds the tree, so return where the first root would hold it.
    return QDir(roots.constFirst()).filePath(tree);
}

QString helpDocument(const QString& fileName)
{
    const QString inHomeHelp = QDir(helpDir()).filePath(fileName);
    if (QFileInfo::exists(inHomeHelp))
        return inHomeHelp;
    const QString shipped = QDir(shippedDir(QStringLiteral("Help"))).filePath(fileName);
    return QFileInfo::exists(shipped) ? shipped : inHomeHelp;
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
    QList<ShippedTree> trees;
    // Each tree is passed as its parent folder plus its name, so the sync places it under the same
    // name in the home; a missing tree is skipped by the sync.
    for (const QString& tree : {QStringLiteral("SZABLONY"), QStringLiteral("Help"), QStringLiteral("POMOC")})
        trees.append({QFileInfo(shippedDir(tree)).path(), tree});
    return syncResources(trees, root.path(), error);
}

} // namespace tvx::paths
