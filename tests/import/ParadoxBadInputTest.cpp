#include "ImportTestSupport.h"
#include "LaboratoryTables.h"

#include "import/CodePage.h"
#include "import/ParadoxImport.h"
#include "support/ParadoxWriter.h"
#include "support/TempHome.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// pxlib's header declares its functions without C linkage for C++.
extern "C" {
#include <paradox.h>
}

#include <functional>

namespace {

using tvx::import::ImportProblem;
using tvx::import::ImportReport;

QString in(const QTemporaryDir& dir, const char* file)
{
    return QDir(dir.path()).filePath(QString::fromLatin1(file));
}

void cut(const QString& file, qint64 size)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.resize(size));
}

void overwrite(const QString& file, qint64 at, const QByteArray& bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(at));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

/// A directory the import must refuse whole: what spoils it, and the words
/// the refusal must carry (the file's name among them).
struct RefusedCase {
    const char* name;
    std::function<void(const QTemporaryDir&)> spoil;
    QStringList mustSay;
    bool fileAtFault = true;
};

class ParadoxRefusalTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(ParadoxRefusalTest, TheWholeImportIsRefusedAndNoDatabaseIsLeft)
{
    tvx::test::TempHome home;
    QTemporaryDir tables;
    QTemporaryDir out;
    GetParam().spoil(tables);
    const QString target = QDir(out.path()).filePath(QStringLiteral("Tervenix.sqlite"));
    const ImportReport report = tvx::import::importParadoxToFile(
        tables.path(), target, tvx::test::programSchema(), tvx::test::programLinks());
    EXPECT_TRUE(report.refused);
    for (const QString& words : GetParam().mustSay)
        EXPECT_TRUE(report.refusal.contains(words, Qt::CaseInsensitive))
            << "'" << words.toStdString() << "' not in: " << report.refusal.toStdString();
    EXPECT_TRUE(report.lines().join('\n').contains(QStringLiteral("Baza danych nie została zmieniona.")));
    // A file at fault says why it stops the whole import; an empty directory needs no such word.
    EXPECT_EQ(report.lines().join('\n').contains(QStringLiteral("zatrzymuje cały import")),
              GetParam().fileAtFault);
    EXPECT_EQ(report.rowsImported(), 0);
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files).isEmpty()) << "a half-written file was left";
}

const RefusedCase kRefused[] = {
    {"CutTable",
     [](const QTemporaryDir& d) {
         tvx::test::writeLaboratory(d.path());
         cut(in(d, "HALWYNIKI.DB"), 3000);
     },
     {"HALWYNIKI.DB", "obcięty"}},
    {"DamagedHeader",
     [](const QTemporaryDir& d) {
         tvx::test::writeLaboratory(d.path());
         overwrite(in(d, "HALZLEC.DB"), 0, QByteArray(16, '\xff'));
     },
     {"HALZLEC.DB", "nie jest poprawną tabelą"}},
    {"NotATableAtAll",
     [](const QTemporaryDir& d) {
         tvx::test::writeLaboratory(d.path());
         QFile f(in(d, "PERSONEL.DB"));
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write("To nie jest tabela.");
     },
     {"PERSONEL.DB"}},
    {"MemoFileMissing",
     [](const QTemporaryDir& d) {
         tvx::test::writeLaboratory(d.path());
         ASSERT_TRUE(QFile::remove(in(d, "zlecenie.MB")));
     },
     {"zlecenie.MB", "brak pliku"}},
    {"MemoFileCut",
     [](const QTemporaryDir& d) {
         tvx::test::writeLaboratory(d.path());
         cut(in(d, "zlecenie.MB"), 4096);
     },
     {"zlecenie.MB", "zlecenie.db"}},
    {"KeyOfAnotherType",
     [](const QTemporaryDir& d) {
         tvx::test::ParadoxWriter w(in(d, "PERSONEL.DB"),
                                    {{"NumerRec", pxfDate, 4}, {"ImieNazwisko", pxfAlpha, 32}});
         w.row({QDate(2024, 1, 1), QStringLiteral("Jan Kowalski")});
     },
     {"PERSONEL.DB", "NumerRec"}},
    {"UnknownCodePage",
     [](const QTemporaryDir& d) {
         tvx::test::ParadoxWriter w(in(d, "PERSONEL.DB"),
                                    {{"NumerRec", pxfAutoInc, 4}, {"ImieNazwisko", pxfAlpha, 32}}, 866);
         w.row({1, QByteArray("\x8f\xa5\xe2\xe0")});
     },
     {"PERSONEL.DB", "866"}},
    {"KeyFieldMissing",
     [](const QTemporaryDir& d) {
         tvx::test::writeLaboratory(d.path());
         // The key field renamed: its rows would be numbered anew and every link to them broken.
         tvx::test::ParadoxWriter w(in(d, "PERSONEL.DB"),
                                    {{"NumerRek", pxfAutoInc, 4}, {"ImieNazwisko", pxfAlpha, 32}});
         w.row({1, QStringLiteral("Jan Kowalski")});
     },
     {"PERSONEL.DB", "pola klucza NumerRec"}},
    {"CodePageNotGiven",
     [](const QTemporaryDir& d) {
         tvx::test::ParadoxWriter w(in(d, "PERSONEL.DB"),
                                    {{"NumerRec", pxfAutoInc, 4}, {"ImieNazwisko", pxfAlpha, 32}}, 0);
         w.row({1, QByteArray("M\x81ller")});
     },
     {"PERSONEL.DB", "strony kodowej"}},
    {"NoTableFiles",
     [](const QTemporaryDir& d) {
         QFile f(in(d, "opis.txt"));
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
     },
     {"nie ma plików tabel Paradox"},
     false},
    {"OnlyTablesOfAnotherProgram",
     [](const QTemporaryDir& d) {
         tvx::test::ParadoxWriter w(in(d, "FAKTURY.DB"), {{"Numer", pxfLong, 4}});
         w.row({1});
     },
     {"nie ma żadnej tabeli tego programu"},
     false},
    {"TwoFilesOfOneTable",
     [](const QTemporaryDir& d) {
         tvx::test::writeLaboratory(d.path());
         ASSERT_TRUE(QFile::copy(in(d, "KLIENT.DB"), in(d, "klient.db")));
     },
     {"KLIENT.DB", "klient.db"}},
};

INSTANTIATE_TEST_SUITE_P(BadInput, ParadoxRefusalTest, ::testing::ValuesIn(kRefused),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ParadoxImportRefusal, AMissingDirectoryIsNamed)
{
    tvx::test::TempHome home;
    QTemporaryDir out;
    const QString target = QDir(out.path()).filePath(QStringLiteral("Tervenix.sqlite"));
    const ImportReport report =
        tvx::import::importParadoxToFile(QStringLiteral("/nie/ma/takiego/katalogu"), target,
                                         tvx::test::programSchema(), tvx::test::programLinks());
    EXPECT_TRUE(report.refused);
    EXPECT_TRUE(report.refusal.contains(QStringLiteral("/nie/ma/takiego/katalogu")));
    EXPECT_FALSE(QFile::exists(target));
}

bool listed(const ImportReport& r, const QString& file, const QString& key, const QString& field,
            const QString& words)
{
    for (const ImportProblem& p : r.problems)
        if (p.file == file && p.key == key && p.field == field && p.reason.contains(words))
            return true;
    return false;
}

/// What cannot be taken is listed with its table, row and field; the rest
/// of the directory is imported.
TEST(ParadoxImportPartial, WhatDoesNotFitIsListedAndTheRestImported)
{
    tvx::test::TempHome home;
    QTemporaryDir tables;
    QTemporaryDir out;
    tvx::test::writeLaboratory(tables.path());
    {
        tvx::test::ParadoxWriter w(in(tables, "FAKTURY.DB"), {{"Numer", pxfLong, 4}});
        w.row({1});
    }
    const QString longName =
        QStringLiteral("Przedsiębiorstwo Usług Pomiarowych i Badań Środowiska Pracy „Ośrodek” Łódź");
    ASSERT_GT(longName.size(), 64);
    {
        // A newer version's table: an extra field, a field of another type, a too long name.
        tvx::test::ParadoxWriter w(in(tables, "PERSONEL.DB"), {{"NumerRec", pxfAutoInc, 4},
                                                               {"ImieNazwisko", pxfAlpha, 80},
                                                               {"Stanowisko", pxfLogical, 1},
                                                               {"Pensja", pxfNumber, 8}});
        w.row({1, QStringLiteral("Anna Wiśniewska"), true, 5000.0});
        w.row({2, longName, false, 4000.0});
        w.row({2, QStringLiteral("Drugi numer 2"), false, 1.0});
        w.row({QVariant(), QStringLiteral("Bez numeru"), false, 1.0});
    }
    {
        tvx::test::ParadoxWriter w(
            in(tables, "KONSERWACJA.DB"),
            {{"NumerRec", pxfAutoInc, 4}, {"NumerWyp", pxfNumber, 8}, {"DataKonserwacji", pxfAlpha, 10}});
        w.row({1, 2.0, QStringLiteral("15.03.2024")});
        w.row({2, 2.5, QStringLiteral("31.02.2024")});
        w.row({3, 5e12, QStringLiteral("2024-04-01")});
    }
    const QString target = QDir(out.path()).filePath(QStringLiteral("Tervenix.sqlite"));
    const ImportReport r = tvx::import::importParadoxToFile(tables.path(), target, tvx::test::programSchema(),
                                                            tvx::test::programLinks());
    ASSERT_FALSE(r.refused) << r.refusal.toStdString();
    const std::string all = r.lines().join('\n').toStdString();
    EXPECT_TRUE(listed(r, "FAKTURY.DB", {}, {}, "nieznana tabela")) << all;
    EXPECT_TRUE(listed(r, "PERSONEL.DB", {}, "Pensja", "nie ma takiego pola")) << all;
    EXPECT_TRUE(listed(r, "PERSONEL.DB", {}, "Stanowisko", "pominięte we wszystkich wierszach")) << all;
    EXPECT_TRUE(listed(r, "PERSONEL.DB", "NumerRec 2", "ImieNazwisko", "pole mieści 32")) << all;
    EXPECT_TRUE(listed(r, "PERSONEL.DB", "NumerRec 2", {}, "numer powtórzony")) << all;
    EXPECT_TRUE(listed(r, "PERSONEL.DB", "wiersz nr 4 pliku", "NumerRec", "bez numeru")) << all;
    EXPECT_TRUE(listed(r, "KONSERWACJA.DB", "NumerRec 2", "NumerWyp", "nie jest liczbą całkowitą")) << all;
    EXPECT_TRUE(listed(r, "KONSERWACJA.DB", "NumerRec 2", "DataKonserwacji", "nie jest datą")) << all;
    EXPECT_TRUE(listed(r, "KONSERWACJA.DB", "NumerRec 3", "NumerWyp", "nie mieści się")) << all;
    EXPECT_EQ(r.problems.size(), 9u) << all;

    tvx::data::Connection c(QStringLiteral("Check"));
    c.open(target, true, false);
    QSqlQuery q =
        c.exec(QStringLiteral("SELECT NumerRec, ImieNazwisko, Stanowisko FROM PERSONEL ORDER BY NumerRec"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("Anna Wiśniewska"));
    EXPECT_TRUE(q.value(2).isNull());
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(1).toString(), longName.left(32));
    EXPECT_FALSE(q.next());
    q = c.exec(
        QStringLiteral("SELECT NumerRec, NumerWyp, DataKonserwacji FROM KONSERWACJA ORDER BY NumerRec"));
    const QVariantList expected[] = {{1, 2, QStringLiteral("2024-03-15")},
                                     {2, QVariant(), QVariant()},
                                     {3, QVariant(), QStringLiteral("2024-04-01")}};
    for (const QVariantList& row : expected) {
        ASSERT_TRUE(q.next());
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(tvx::test::sameValue(q.value(i), row[i])) << i;
    }
    EXPECT_EQ(tvx::test::rowCount(c, QStringLiteral("KLIENT")), 2); // the good tables are whole
    for (const auto& t : r.tables)
        if (t.file == QLatin1String("PERSONEL.DB")) {
            EXPECT_EQ(t.read, 4);
            EXPECT_EQ(t.imported, 2);
        }
}

/// Rows that are imported as they stand but are not whole: their link points
/// at no record, or a required field is empty. The report lists each.
TEST(ParadoxImportChecks, LinksToMissingRecordsAndEmptyRequiredFieldsAreListed)
{
    tvx::test::TempHome home;
    QTemporaryDir tables;
    QTemporaryDir out;
    {
        tvx::test::ParadoxWriter w(
            in(tables, "KLIENT.DB"),
            {{"NumerRec", pxfAutoInc, 4}, {"NazwaSkrocona", pxfAlpha, 64}, {"Adres", pxfAlpha, 255}});
        w.row({1, QStringLiteral("Huta"), QStringLiteral("ul. Stalowa 1")});
        w.row({2, QStringLiteral("Tartak"), QVariant()});
    }
    {
        tvx::test::ParadoxWriter w(in(tables, "ZLECENIE.DB"), {{"NumerRec", pxfAutoInc, 4},
                                                               {"NrKlienta", pxfLong, 4},
                                                               {"SposobZgloszenia", pxfAlpha, 16},
                                                               {"NumerEwidencyjnyZlecania", pxfAlpha, 16},
                                                               {"DataPrzyjecia", pxfDate, 4}});
        w.row({5, 1, QStringLiteral("Pismo"), QStringLiteral("1/2024"), QDate(2024, 1, 2)});
        w.row({6, 99, QStringLiteral("Pismo"), QStringLiteral("2/2024"), QDate(2024, 1, 3)});
    }
    const QString target = QDir(out.path()).filePath(QStringLiteral("Tervenix.sqlite"));
    const ImportReport r = tvx::import::importParadoxToFile(tables.path(), target, tvx::test::programSchema(),
                                                            tvx::test::programLinks());
    ASSERT_FALSE(r.refused) << r.refusal.toStdString();
    const QString all = r.lines().join('\n');
    const auto checked = [&](const char* file, const char* key, const char* field, const QString& words) {
        for (const ImportProblem& p : r.checks)
            if (p.file == QLatin1String(file) && p.key == QLatin1String(key) &&
                p.field == QLatin1String(field) && p.reason.contains(words))
                return true;
        return false;
    };
    EXPECT_TRUE(checked("ZLECENIE.DB", "NumerRec 6", "NrKlienta",
                        QStringLiteral("wskazuje na rekord NumerRec = 99, którego nie ma w tabeli KLIENT")))
        << all.toStdString();
    EXPECT_TRUE(checked("KLIENT.DB", "NumerRec 2", "Adres", QStringLiteral("pole wymagane jest puste")))
        << all.toStdString();
    EXPECT_EQ(r.checks.size(), 2u) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("do sprawdzenia"))) << all.toStdString();
    EXPECT_FALSE(r.complete());
    // The rows themselves are imported as they were.
    EXPECT_EQ(r.rowsImported(), 4);
}

/// Tables made with an English or a Western European language driver carry
/// their texts in cp437 or cp850; each is read in its own code page.
TEST(ParadoxImportCodePages, TablesOfTheDosCodePagesAreReadInTheirOwn)
{
    struct Case {
        int codePage;
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {437,
         QByteArray("M\x81ller, Stra\xe1"
                    "e \x99l"),
         QStringLiteral("Müller, Straße Öl")},
        {850,
         QByteArray("S\x9b"
                    "ren Jo\xc6o"),
         QStringLiteral("Søren João")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codePage);
        EXPECT_EQ(tvx::import::decodeText(c.bytes, c.codePage), c.text);
        tvx::test::TempHome home;
        QTemporaryDir tables;
        QTemporaryDir out;
        {
            tvx::test::ParadoxWriter w(in(tables, "PERSONEL.DB"),
                                       {{"NumerRec", pxfAutoInc, 4}, {"ImieNazwisko", pxfAlpha, 32}},
                                       c.codePage);
            w.row({1, c.bytes});
        }
        const QString target = QDir(out.path()).filePath(QStringLiteral("Tervenix.sqlite"));
        const ImportReport r = tvx::import::importParadoxToFile(
            tables.path(), target, tvx::test::programSchema(), tvx::test::programLinks());
        ASSERT_FALSE(r.refused) << r.refusal.toStdString();
        tvx::data::Connection check(QStringLiteral("Kodowanie"));
        check.open(target, true, false);
        QSqlQuery q = check.exec(QStringLiteral("SELECT ImieNazwisko FROM PERSONEL"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), c.text);
    }
}

} // namespace
