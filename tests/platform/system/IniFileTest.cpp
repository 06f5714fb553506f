#include "platform/system/IniFile.h"
#include "platform/system/Cp1250.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using tvx::IniFile;

namespace {

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(IniFile, WritingKeysKeepsEveryOtherLineCommentAndUnknownSection)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Tervenix.INI");
    writeBytes(path, "; ustawienia laboratorium\r\n"
                     "[BAZA]\r\n"
                     "Sieciowa=0\r\n"
                     "  to nie jest wpis\r\n"
                     "Katalog=Z:\r\n"
                     "\r\n"
                     "[INNE]\r\n"
                     "# komentarz\r\n"
                     "Klucz = wartość \r\n");

    ASSERT_TRUE(tvx::writeIniValue(path, "baza", "SIECIOWA", "1"));
    ASSERT_TRUE(tvx::writeIniValue(path, "BAZA", "Alias", "0"));
    ASSERT_TRUE(tvx::writeIniValue(path, "WORDFONT", "Word", "10"));

    EXPECT_EQ(readBytes(path), QByteArray("; ustawienia laboratorium\r\n"
                                          "[BAZA]\r\n"
                                          "Sieciowa=1\r\n"
                                          "  to nie jest wpis\r\n"
                                          "Katalog=Z:\r\n"
                                          "Alias=0\r\n"
                                          "\r\n"
                                          "[INNE]\r\n"
                                          "# komentarz\r\n"
                                          "Klucz = wartość \r\n"
                                          "\r\n"
                                          "[WORDFONT]\r\n"
                                          "Word=10\r\n"));
}

TEST(IniFile, SectionsAndKeysIgnoreCaseAndValuesAreTrimmed)
{
    IniFile ini;
    ini.parse("[Baza]\n  KATALOG  =   /srv/dane  \n");
    EXPECT_EQ(ini.value("BAZA", "Katalog"), "/srv/dane");
    EXPECT_TRUE(ini.contains("baza", "katalog"));
    EXPECT_FALSE(ini.contains("RAPORT", "Katalog"));
    EXPECT_EQ(ini.value("RAPORT", "Katalog", "brak"), "brak");
}

TEST(IniFile, BooleansReadTrueForAnyNonZeroNumberAndAreWrittenAsOneAndZero)
{
    struct Case {
        const char* stored;
        bool expected;
    };
    const Case cases[] = {{"1", true},   {"2", true},    {"-1", true}, {"0", false},
                          {"00", false}, {"abc", false}, {"", true}, // empty: the default
                          {"tak", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        IniFile ini;
        ini.parse(QStringLiteral("[S]\nK=") + QString::fromUtf8(c.stored) + u'\n');
        EXPECT_EQ(ini.boolValue("S", "K", true), c.expected);
    }
    IniFile ini;
    EXPECT_TRUE(ini.boolValue("S", "Missing", true));
    EXPECT_FALSE(ini.boolValue("S", "Missing", false));
    ini.setBool("S", "On", true);
    ini.setBool("S", "Off", false);
    EXPECT_EQ(ini.toText(), "[S]\nOn=1\nOff=0\n");
}

TEST(IniFile, MalformedLinesAreSkippedNotFatal)
{
    IniFile ini;
    ini.parse("[A]\n"
              "bez znaku rownosci\n"
              "=bez klucza\n"
              "[niedomkniety\n"
              "Klucz=jest\n"
              "Liczba=12x\n");
    EXPECT_EQ(ini.value("A", "Klucz"), "jest"); // the broken header did not start a section
    EXPECT_EQ(ini.intValue("A", "Liczba", 7), 7);
    EXPECT_FALSE(ini.contains("A", ""));
}

TEST(IniFile, MissingFileIsAnEmptyIniAndUnreadableFileFails)
{
    QTemporaryDir dir;
    IniFile ini;
    QString error;
    EXPECT_TRUE(ini.load(dir.filePath("brak.ini"), &error));
    EXPECT_EQ(ini.toText(), "");
    EXPECT_FALSE(ini.load(dir.path(), &error)); // a folder cannot be read as a file
    EXPECT_FALSE(error.isEmpty());
}

TEST(IniFile, FileInWindows1250IsReadAndRewrittenAsUtf8)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Tervenix.INI");
    writeBytes(path, tvx::toCp1250("[RAPORT]\nKatalog=C:\\Raporty źródłowe\n"));

    IniFile ini;
    ASSERT_TRUE(ini.load(path));
    EXPECT_EQ(ini.value("RAPORT", "Katalog"), "C:\\Raporty źródłowe");
    ASSERT_TRUE(ini.save(path));
    EXPECT_EQ(readBytes(path), QByteArray("[RAPORT]\nKatalog=C:\\Raporty źródłowe\n"));
}

TEST(IniFile, LineBreaksInValueCannotBreakTheFile)
{
    IniFile ini;
    ini.setValue("WORDFONT", "Fraza", "pierwsza\r\ndruga\nlinia");
    IniFile reread;
    reread.parse(ini.toText());
    EXPECT_EQ(reread.value("WORDFONT", "Fraza"), "pierwsza druga linia");
}
