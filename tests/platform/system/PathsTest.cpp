#include "platform/system/Paths.h"
#include "platform/system/ResourceSync.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace paths = tvx::paths;

namespace {

// Points TERVENIX_RESOURCES at a scratch folder of shipped files for one test.
class ShippedResources {
public:
    ShippedResources() : previous_(qgetenv("TERVENIX_RESOURCES"))
    {
        qputenv("TERVENIX_RESOURCES", dir_.path().toUtf8());
    }
    ~ShippedResources() { qputenv("TERVENIX_RESOURCES", previous_); }

    void put(const QString& relative, const QByteArray& content) const
    {
        const QString path = dir_.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

private:
    QTemporaryDir dir_;
    QByteArray previous_;
};

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(Paths, HomeComesFromTheEnvironmentAndHoldsEveryFolderAndFile)
{
    tvx::test::TempHome home;
    const QDir root(home.path());
    EXPECT_EQ(paths::home(), root.path());
    EXPECT_EQ(paths::dataDir(), root.filePath("Dane"));
    EXPECT_EQ(paths::tempDir(), root.filePath("TEMP"));
    EXPECT_EQ(paths::templatesDir(), root.filePath("SZABLONY"));
    EXPECT_EQ(paths::helpDir(), root.filePath("Help"));
    EXPECT_EQ(paths::pomocDir(), root.filePath("POMOC"));
    EXPECT_EQ(paths::iniFile(), root.filePath("Tervenix.INI"));
    EXPECT_EQ(paths::engineIniFile(), root.filePath("Tervenix-engine.ini"));
}

TEST(Paths, WithoutTheEnvironmentHomeIsUnderTheUsersLocalShare)
{
    tvx::test::TempHome home; // restores TERVENIX_HOME afterwards
    qputenv("TERVENIX_HOME", "");
    EXPECT_EQ(paths::home(), QDir::homePath() + "/.local/share/Tervenix");
}

TEST(Paths, PrepareHomeCreatesFoldersAndCopiesShippedTrees)
{
    tvx::test::TempHome home;
    ShippedResources shipped;
    shipped.put("SZABLONY/naglowek.rtf", "{\\rtf1 naglowek}");
    shipped.put("Help/metody/Siec.pdf", "%PDF siec");
    shipped.put("POMOC/instrukcja.txt", "instrukcja");
    shipped.put("SZABLONY/.gitkeep", "");

    QString error;
    ASSERT_TRUE(paths::prepareHome(&error)) << error.toStdString();

    for (const QString& folder :
         {paths::dataDir(), paths::tempDir(), paths::templatesDir(), paths::helpDir(), paths::pomocDir()})
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    EXPECT_EQ(readBytes(home.file("SZABLONY/naglowek.rtf")), "{\\rtf1 naglowek}");
    EXPECT_EQ(readBytes(home.file("Help/metody/Siec.pdf")), "%PDF siec");
    EXPECT_EQ(readBytes(home.file("POMOC/instrukcja.txt")), "instrukcja");
    EXPECT_FALSE(QFileInfo::exists(home.file("SZABLONY/.gitkeep")));
}

TEST(Paths, PrepareHomeUpdatesUntouchedFilesButNeverOverwritesTheLaboratorysChanges)
{
    tvx::test::TempHome home;
    ShippedResources shipped;
    shipped.put("SZABLONY/naglowek.rtf", "v1 naglowek");
    shipped.put("SZABLONY/stopka.rtf", "v1 stopka");
    shipped.put("POMOC/usuniety.txt", "v1 usuniety");
    writeBytes(home.file("SZABLONY/wlasny.rtf"), "wersja laboratorium");
    shipped.put("SZABLONY/wlasny.rtf", "v1 wlasny");
    ASSERT_TRUE(paths::prepareHome());

    writeBytes(home.file("SZABLONY/naglowek.rtf"), "zmieniony przez laboratorium");
    QFile::remove(home.file("POMOC/usuniety.txt"));
    shipped.put("SZABLONY/naglowek.rtf", "v2 naglowek");
    shipped.put("SZABLONY/stopka.rtf", "v2 stopka");
    shipped.put("SZABLONY/wlasny.rtf", "v2 wlasny");
    shipped.put("POMOC/usuniety.txt", "v2 usuniety");
    ASSERT_TRUE(paths::prepareHome());

    EXPECT_EQ(readBytes(home.file("SZABLONY/naglowek.rtf")), "zmieniony przez laboratorium");
    EXPECT_EQ(readBytes(home.file("SZABLONY/stopka.rtf")), "v2 stopka");
    EXPECT_EQ(readBytes(home.file("SZABLONY/wlasny.rtf")), "wersja laboratorium");
    EXPECT_EQ(readBytes(home.file("POMOC/usuniety.txt")), "v2 usuniety");
    EXPECT_TRUE(QFileInfo::exists(home.file(tvx::resourceManifestName)));
}

TEST(Paths, PrepareHomeReportsAHomeThatCannotBeCreated)
{
    tvx::test::TempHome home;
    writeBytes(home.file("plik"), "to nie katalog");
    qputenv("TERVENIX_HOME", home.file("plik/Tervenix").toUtf8());
    QString error;
    EXPECT_FALSE(paths::prepareHome(&error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(Paths, ShippedTreesComeFromTheResourcesNamedByTheEnvironment)
{
    tvx::test::TempHome home;
    ShippedResources shipped;
    shipped.put("reference/O_NDSNDN.csv", "x");
    const QStringList roots = paths::resourceRoots();
    ASSERT_EQ(roots.size(), 1);
    EXPECT_EQ(paths::shippedDir(QStringLiteral("reference")), QDir(roots.first()).filePath("reference"));
    EXPECT_TRUE(QFileInfo(paths::shippedDir(QStringLiteral("reference"))).isDir());
    // A tree no root holds is named where the first root would hold it.
    EXPECT_EQ(paths::shippedDir(QStringLiteral("Help")), QDir(roots.first()).filePath("Help"));
}

TEST(Paths, HelpDocumentPrefersTheHomeCopyThenTheShippedOneThenNamesTheHomePlace)
{
    tvx::test::TempHome home;
    ShippedResources shipped;
    shipped.put("Help/Siec.pdf", "%PDF dostarczony");
    shipped.put("Help/Metody.pdf", "%PDF dostarczony");
    ASSERT_TRUE(paths::prepareHome());

    // Copied into the home on start: the home's copy opens.
    EXPECT_EQ(paths::helpDocument(QStringLiteral("Siec.pdf")), home.file("Help/Siec.pdf"));
    // Deleted from the home: the shipped one still opens.
    ASSERT_TRUE(QFile::remove(home.file("Help/Metody.pdf")));
    const QString fallback = paths::helpDocument(QStringLiteral("Metody.pdf"));
    EXPECT_NE(fallback, home.file("Help/Metody.pdf"));
    EXPECT_EQ(readBytes(fallback), "%PDF dostarczony");
    // Nowhere: the place in the home, so the message names where it belongs.
    EXPECT_EQ(paths::helpDocument(QStringLiteral("Brak.pdf")), home.file("Help/Brak.pdf"));
}
