/*
 * Checks loading and saving of the process-wide settings through an INI file in a temporary
 * directory. It covers defaults for a missing file, each field read from its section and key,
 * single-key saves that keep the rest of the file, and failure on an unreadable path. The fixture
 * copies tvx::settings() when constructed and restores it in TearDown, so tests may overwrite the
 * global freely.
 */
#include "platform/system/AppSettings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using tvx::WordMode;

namespace {

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A fatal assertion here returns only from this helper, not from the calling test.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Leaves the process-wide settings as they were before the test.
class AppSettingsTest : public ::testing::Test {
protected:
    void TearDown() override { tvx::settings() = saved_; }

    QTemporaryDir dir_;
    // Members initialise in declaration order, so dir_ exists before ini_ takes a path inside it.
    QString ini_ = dir_.filePath("Tervenix.INI");

private:
    // Copied when the fixture is built, before the test body changes the global.
    tvx::AppSettings saved_ = tvx::settings();
};

} // namespace

TEST_F(AppSettingsTest, MissingFileGivesLocalModeNoAliasNoPasswordAndWordModeZero)
{
    // Every field starts non-default, proving that a missing file resets them all while
    // loadSettings still reports success.
    tvx::settings() = {"haslo", true, "Z:", true, "/raporty", WordMode::Advanced, "fraza"};

    ASSERT_TRUE(tvx::loadSettings(ini_));

    const tvx::AppSettings& s = tvx::settings();
    EXPECT_FALSE(s.network);
    EXPECT_FALSE(s.useAlias);
    EXPECT_EQ(s.password, "");
    EXPECT_EQ(s.wordMode, WordMode::Word7OrOlder);
    EXPECT_EQ(s.databaseDirectory, "");
    EXPECT_EQ(s.reportDirectory, "");
    EXPECT_EQ(s.phrase, "");
}

TEST_F(AppSettingsTest, LoadsEverySettingFromItsSectionAndKey)
{
    // Alias=5 counts as true and Word=10 selects Advanced, and the phrase keeps its non-ASCII
    // letters.
    writeBytes(ini_, "[USTAWIENIA]\nOpenP=Ab12\n"
                     "[BAZA]\nSieciowa=1\nKatalog=Z:\nAlias=5\n"
                     "[RAPORT]\nKatalog=/home/lab/raporty\n"
                     "[WORDFONT]\nWord=10\nFraza=ąę\n");

    ASSERT_TRUE(tvx::loadSettings(ini_));

    const tvx::AppSettings& s = tvx::settings();
    EXPECT_EQ(s.password, "Ab12");
    EXPECT_TRUE(s.network);
    EXPECT_EQ(s.databaseDirectory, "Z:");
    EXPECT_TRUE(s.useAlias);
    EXPECT_EQ(s.reportDirectory, "/home/lab/raporty");
    EXPECT_EQ(s.wordMode, WordMode::Advanced);
    EXPECT_EQ(s.phrase, "ąę");
}

TEST_F(AppSettingsTest, UnknownWordModeCountsAsZero)
{
    // A number the mode does not match, such as 5, falls back to Word7OrOlder.
    writeBytes(ini_, "[WORDFONT]\nWord=5\n");
    ASSERT_TRUE(tvx::loadSettings(ini_));
    EXPECT_EQ(tvx::settings().wordMode, WordMode::Word7OrOlder);
}

TEST_F(AppSettingsTest, SavingOneSettingWritesOnlyItsKeyAndUpdatesMemory)
{
    writeBytes(ini_, "; lab\n[BAZA]\nKatalog=Z:\n[INNE]\nX=1\n");
    ASSERT_TRUE(tvx::loadSettings(ini_));

    // Each save edits one key. Sieciowa joins the existing [BAZA] after Katalog. Missing sections
    // are appended after a blank line in the order first saved, and the comment and [INNE] are
    // kept.
    ASSERT_TRUE(tvx::saveNetwork(ini_, true));
    ASSERT_TRUE(tvx::saveWordMode(ini_, WordMode::Advanced));
    ASSERT_TRUE(tvx::savePassword(ini_, "tajne"));

    EXPECT_TRUE(tvx::settings().network);
    EXPECT_EQ(tvx::settings().wordMode, WordMode::Advanced);
    EXPECT_EQ(tvx::settings().password, "tajne");
    EXPECT_EQ(readBytes(ini_), QByteArray("; lab\n[BAZA]\nKatalog=Z:\nSieciowa=1\n[INNE]\nX=1\n\n"
                                          "[WORDFONT]\nWord=10\n\n"
                                          "[USTAWIENIA]\nOpenP=tajne\n"));

    ASSERT_TRUE(tvx::saveDatabaseDirectory(ini_, "/mnt/dane"));
    ASSERT_TRUE(tvx::saveUseAlias(ini_, true));
    ASSERT_TRUE(tvx::saveReportDirectory(ini_, "/raporty"));
    ASSERT_TRUE(tvx::savePhrase(ini_, "zażółć"));
    ASSERT_TRUE(tvx::saveNetwork(ini_, false));
    // Memory is captured and then cleared, so the reload proves the file holds the values.
    const tvx::AppSettings inMemory = tvx::settings();

    tvx::settings() = {};
    ASSERT_TRUE(tvx::loadSettings(ini_));
    const tvx::AppSettings& reread = tvx::settings();
    EXPECT_EQ(reread.password, inMemory.password);
    EXPECT_EQ(reread.network, false);
    EXPECT_EQ(reread.databaseDirectory, "/mnt/dane");
    EXPECT_EQ(reread.useAlias, true);
    EXPECT_EQ(reread.reportDirectory, "/raporty");
    EXPECT_EQ(reread.wordMode, inMemory.wordMode);
    EXPECT_EQ(reread.phrase, "zażółć");
}

TEST_F(AppSettingsTest, ExistingFileThatCannotBeReadFailsAndLeavesDefaults)
{
    // A directory at the INI path exists but cannot be read as a file. Loading must fail with an
    // error text and reset the password.
    ASSERT_TRUE(QDir().mkpath(ini_)); // a folder where the file should be
    tvx::settings().password = "haslo";
    QString error;
    EXPECT_FALSE(tvx::loadSettings(ini_, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(tvx::settings().password, "");
}
