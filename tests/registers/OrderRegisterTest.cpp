#include "equipment/EquipmentFixture.h"

#include "app/RegistersWiring.h"
#include "equipment/EquipmentDocuments.h"
#include "equipment/EquipmentQueries.h"
#include "platform/data/Query.h"
#include "platform/data/Table.h"
#include "platform/print/ReportLayout.h"
#include "platform/print/TextDump.h"
#include "platform/system/Cp1250.h"
#include "platform/system/Paths.h"
#include "registers/OrderRegister.h"
#include "registers/OrderReview.h"
#include "registers/RegisterExport.h"
#include "registers/RegisterExportDialog.h"
#include "registers/SampleRegister.h"
#include "support/LibreOffice.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using namespace tvx::registers;

class OrderRegisterTest : public tvx::test::EquipmentFixture {
protected:
    void SetUp() override
    {
        EquipmentFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(tvx::paths::prepareHome());
        for (const char* t : {"WYPZLEC", "PERSONELZLEC", "ZAKRESZLECENIA", "ZLECENIE"})
            connection().exec(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        client = insert(QStringLiteral("INSERT INTO KLIENT (NazwaSkrocona, Adres, Telefon3T) VALUES "
                                       "('Zakład Łódź {A}', 'ul. Żytnia 1', '42 123')"));
    }
    qint64 order(const QString& number, const QDate& received)
    {
        return insert(QStringLiteral("INSERT INTO ZLECENIE (NrKlienta, NumerEwidencyjnyZlecania, DataPrzyjecia) "
                                     "VALUES (?, ?, ?)"),
                      {client, number, received.toString(Qt::ISODate)});
    }
    void scope(qint64 orderKey, const QString& domain, const QString& agent)
    {
        const qint64 m = insert(QStringLiteral("INSERT INTO METODYBADLAB (Dziedzina, Cecha, CechaKrotko) VALUES (?, ?, ?)"),
                                {domain, agent, agent});
        insert(QStringLiteral("INSERT INTO ZAKRESZLECENIA (NrZlecenia, NrMetody) VALUES (?, ?)"), {orderKey, m});
    }
    QStringList numbers(const OrderFilter& f)
    {
        const OrderRegisterQuery q = orderRegisterQuery(f, connection().dialect());
        tvx::data::Query query(connection(), q.sql);
        for (auto it = q.params.constBegin(); it != q.params.constEnd(); ++it)
            query.setParam(it.key(), it.value());
        query.open();
        QStringList out;
        for (query.first(); !query.eof(); query.next())
            out << query.field(QStringLiteral("NumerEwidencyjnyZlecania")).asString();
        return out;
    }
    QString exported(const OrderFilter& f)
    {
        const OrderRegisterQuery q = orderRegisterQuery(f, connection().dialect());
        tvx::data::Query query(connection(), q.sql);
        for (auto it = q.params.constBegin(); it != q.params.constEnd(); ++it)
            query.setParam(it.key(), it.value());
        query.open();
        const QString path = home.file(QStringLiteral("TEMP/zlecenia.rtf"));
        writeRegisterExport(orderRegisterExport(query, connection()).content(), path);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromLatin1(file.readAll());
    }
    qint64 client = 0;
};

TEST_P(OrderRegisterTest, ThePeriodAndTheSortChooseTheOrders)
{
    order(QStringLiteral("B/2"), QDate(2026, 2, 1));
    order(QStringLiteral("A/1"), QDate(2026, 3, 1));
    order(QStringLiteral("C/3"), QDate(2026, 1, 1));
    EXPECT_EQ(numbers({}), (QStringList{QStringLiteral("C/3"), QStringLiteral("B/2"), QStringLiteral("A/1")}));
    EXPECT_EQ(numbers({.sort = OrderSort::Number}),
              (QStringList{QStringLiteral("A/1"), QStringLiteral("B/2"), QStringLiteral("C/3")}));
    // Both bounds count.
    EXPECT_EQ(numbers({.from = QDate(2026, 2, 1), .to = QDate(2026, 3, 1)}),
              (QStringList{QStringLiteral("B/2"), QStringLiteral("A/1")}));
    const OrderRegisterQuery onlyTo = orderRegisterQuery({.to = QDate(2026, 2, 1)}, connection().dialect());
    EXPECT_TRUE(onlyTo.sql.contains(QStringLiteral("WHERE Z.DataPrzyjecia <= :Do")));
    EXPECT_FALSE(onlyTo.sql.contains(QStringLiteral(":Od")));
    EXPECT_EQ(numbers({.to = QDate(2026, 2, 1)}), (QStringList{QStringLiteral("C/3"), QStringLiteral("B/2")}));
}

// The printed register keeps every word of its column headings whole: a
// column is at least as wide as the longest word of its heading.
TEST_P(OrderRegisterTest, ThePrintoutBreaksNoColumnHeadingInsideAWord)
{
    scope(order(QStringLiteral("A/1"), QDate(2026, 3, 1)), QStringLiteral("HS"), QStringLiteral("Hałas"));
    const OrderRegisterQuery q = orderRegisterQuery({}, connection().dialect());
    tvx::data::Query orders(connection(), q.sql);
    for (auto it = q.params.constBegin(); it != q.params.constEnd(); ++it)
        orders.setParam(it.key(), it.value());
    orders.open();
    const tvx::print::PreparedReport prepared =
        tvx::print::ReportLayout::prepare(*orderRegisterReport(orders, connection()));
    const QString dump = tvx::print::TextDump::of(prepared);
    for (const char* heading :
         {"Nr zlecenia", "Data przyjęcia", "Osoba kontaktowa", "Sposób zgłoszenia", "Zakres zlecenia",
          "Termin realizacji", "Nr sprawozdania", "Data sprawozdania"})
        EXPECT_TRUE(dump.contains(QString::fromUtf8(heading))) << heading << "\n" << dump.toStdString();
    EXPECT_TRUE(prepared.overflows.isEmpty());
}

TEST_P(OrderRegisterTest, TheExportWritesEachOrderWithItsScope)
{
    const qint64 first = order(QStringLiteral("Z/1"), QDate(2026, 2, 1));
    scope(first, QStringLiteral("HS"), QStringLiteral("Hałas"));
    scope(first, QStringLiteral("CD"), QStringLiteral("Toluen"));
    order(QStringLiteral("Z/2"), QDate(2026, 2, 2));
    const QString rtf = exported({});
    EXPECT_EQ(rtf.count(QStringLiteral("Zakres zlecenia:")), 2);
    EXPECT_TRUE(rtf.contains(QStringLiteral("Ekspozycja zawodowa na ha")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("Toluen")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\{A\\}"))); // the client's braces escaped
    EXPECT_TRUE(rtf.contains(QStringLiteral("{01.02.2026\\cell}")));
    EXPECT_LT(rtf.indexOf(QStringLiteral("Toluen")), rtf.indexOf(QStringLiteral("Z/2")));
}

TEST_P(OrderRegisterTest, AnEmptyRegisterExportsItsFirstAndLastFragmentsOnly)
{
    const QString rtf = exported({});
    EXPECT_TRUE(rtf.contains(QStringLiteral("REJESTR ZLECE")));
    EXPECT_EQ(rtf.count(QStringLiteral("\\row")), 1);
    EXPECT_FALSE(rtf.contains(QStringLiteral("Zakres zlecenia:")));
}

TEST_P(OrderRegisterTest, TheExportTellsEachShareOfItsProgressOnce)
{
    {
        tvx::data::Transaction tx(connection());
        for (int i = 0; i < 150; ++i)
            order(QStringLiteral("P/%1").arg(i), QDate(2026, 1, 1));
        tx.commit();
    }
    const OrderRegisterQuery q = orderRegisterQuery({}, connection().dialect());
    tvx::data::Query query(connection(), q.sql);
    query.open();
    RegisterExport job = orderRegisterExport(query, connection()).content();
    std::vector<int> told;
    job.progress = [&told](int percent) { told.push_back(percent); };
    writeRegisterExport(job, home.file(QStringLiteral("TEMP/zlecenia.rtf")));
    ASSERT_FALSE(told.empty());
    EXPECT_LE(told.size(), 101u) << "the dialog redraws on every call";
    EXPECT_EQ(std::adjacent_find(told.begin(), told.end(), std::greater_equal<>()), told.end())
        << "each share once, rising";
    EXPECT_EQ(told.back(), 100);
}

INSTANTIATE_TEST_SUITE_P(Engines, OrderRegisterTest, tvx::test::kBothEngines, tvx::test::engineName);

} // namespace

namespace {

class OrderReviewTest : public OrderRegisterTest {};

TEST_F(OrderReviewTest, SubcontractingIsListedOncePerRunOfTheSameSubcontractor)
{
    tvx::registers::OrderReview r;
    const auto line = [](const char* domain, const char* subcontractor) {
        return tvx::registers::OrderReview::Line{QString::fromLatin1(domain), QStringLiteral("X"), {},
                                                 QString::fromUtf8(subcontractor)};
    };
    r.lines = {line("CD", "Lab A"), line("CS", "Lab A"), line("HS", ""), line("PD", "Lab B"), line("GT", "Lab A")};
    EXPECT_EQ(tvx::registers::subcontracting(r),
              (QStringList{QStringLiteral("Substancje chemiczne.  Podwykonawstwo oznaczeń: Lab A"),
                           QStringLiteral("Badania zawartości pyłu. Podwykonawstwo oznaczeń: Lab B"),
                           QStringLiteral("Substancje chemiczne.  Podwykonawstwo oznaczeń: Lab A")}));
}

// The domain's text and the agent are two sentences joined with a space.
TEST_F(OrderReviewTest, TheReviewJoinsTheDomainTextAndTheAgentWithASpace)
{
    const qint64 key = order(QStringLiteral("Z/6"), QDate(2026, 5, 4));
    scope(key, QStringLiteral("PD"), QStringLiteral("Pył całkowity"));
    const QString path = home.file(QStringLiteral("TEMP/przeglad_pyl.rtf"));
    writeRegisterExport(
        orderReviewExport(std::make_shared<const OrderReview>(loadOrderReview(connection(), key))).content(),
        path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString rtf = tvx::fromCp1250(file.readAll());
    EXPECT_TRUE(rtf.contains(QStringLiteral("Badania zawartości pyłu. Pył całkowity"))) << rtf.toStdString();
    EXPECT_FALSE(rtf.contains(QStringLiteral("pyłu.Pył")));
}

TEST_F(OrderReviewTest, TheReviewExportShowsTheOrderItsScopeAndNorms)
{
    const qint64 key = order(QStringLiteral("Z/5"), QDate(2026, 5, 4));
    scope(key, QStringLiteral("HS"), QStringLiteral("Hałas"));
    const qint64 norm = insert(QStringLiteral("INSERT INTO NORMY (NrNormy, Tytul) VALUES ('PN-EN ISO 9612:2011', 'T')"));
    QSqlQuery m = select(QStringLiteral("SELECT MAX(NumerRec) FROM METODYBADLAB"));
    ASSERT_TRUE(m.next());
    insert(QStringLiteral("INSERT INTO NORMYMETODY (NrMetody, NrNormy) VALUES (?, ?)"), {m.value(0), norm});
    const auto review = std::make_shared<const OrderReview>(loadOrderReview(connection(), key));
    ASSERT_EQ(review->lines.size(), 1);
    EXPECT_EQ(review->lines[0].norms, QStringList{QStringLiteral("PN-EN ISO 9612:2011")});
    const RegisterExportForm form = orderReviewExport(review);
    EXPECT_EQ(form.fileName, QStringLiteral("Przeglod_Zakład Łódź {A}.rtf"));
    const QString path = home.file(QStringLiteral("TEMP/przeglad.rtf"));
    writeRegisterExport(form.content(), path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString rtf = QString::fromLatin1(file.readAll());
    EXPECT_TRUE(rtf.contains(QStringLiteral("Z/5")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("04.05.2026")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("PN-EN ISO 9612:2011")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("Akustyka. Wyznaczanie ekspozycji zawodowej na ha")));
    EXPECT_FALSE(rtf.contains(QStringLiteral("<PODWYKONASTWOM>")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\{A\\}"))) << "a client with only a short name is named by it";
}

} // namespace

namespace {

class RegisterExportsWriterTest : public OrderRegisterTest {};

// LibreOffice Writer opens each register export and reads back its data,
// Polish letters and braces included.
TEST_F(RegisterExportsWriterTest, WriterReadsEveryRegisterExport)
{
    const qint64 key = order(QStringLiteral("Z/5"), QDate(2026, 5, 4));
    scope(key, QStringLiteral("HS"), QStringLiteral("Hałas"));
    const QString dir = home.file(QStringLiteral("TEMP/"));
    QStringList files;
    for (tvx::WordMode mode : {tvx::WordMode::Word7OrOlder, tvx::WordMode::Newer}) {
        tvx::settings().wordMode = mode;
        files << dir + QStringLiteral("zlecenia%1.rtf").arg(int(mode));
        const OrderRegisterQuery q = orderRegisterQuery({}, connection().dialect());
        tvx::data::Query orders(connection(), q.sql);
        orders.open();
        writeRegisterExport(orderRegisterExport(orders, connection()).content(), files.last());
    }
    files << dir + QStringLiteral("przeglad.rtf");
    writeRegisterExport(orderReviewExport(std::make_shared<const OrderReview>(loadOrderReview(connection(), key))).content(),
                        files.last());

    const qint64 item = makeItem({.name = QStringLiteral("Pompa ssąca"), .inventory = QStringLiteral("P/7")});
    const qint64 line = assignToNewLine(item, QStringLiteral("CD"), QStringLiteral("Z/6"));
    const qint64 chemical = insert(
        QStringLiteral("INSERT INTO CHEMDIZLEC (NrZleceniaZakr, DataBadan, Stanowisko) VALUES (?, '2026-03-02', 'Spawacz')"),
        {line});
    insert(QStringLiteral("INSERT INTO CHEMDIWYNIKI (NrChemDiZlec, NrProbki, CzasPobierania) VALUES (?, 'C-ż1', 12.5)"),
           {chemical});
    const SampleRegisterQuery sq = sampleRegisterQuery({.kind = SampleKind::Chemical}, tvx::app::pathToPosition,
                                                       connection().dialect());
    tvx::data::Query samples(connection(), sq.sql);
    samples.open();
    ASSERT_GE(samples.recordCount(), 1);
    files << dir + QStringLiteral("probki.rtf");
    writeRegisterExport(sampleRegisterExport(samples, SampleKind::Chemical).content(), files.last());

    tvx::data::Table equipment(connection(), QStringLiteral("WYPOSAZENIE"));
    equipment.open();
    ASSERT_TRUE(equipment.locate(QStringLiteral("NumerRec"), item));
    tvx::data::Query log(connection(),
                         tvx::equipment::workLogSql({QStringLiteral("CHEMDIZLEC")}, {}, {}, connection().dialect()).sql);
    log.setParam(QStringLiteral("NumerRec"), item);
    log.open();
    files << dir + QStringLiteral("praca.rtf");
    writeRegisterExport(tvx::equipment::workLogExport(equipment, log).content(), files.last());

    const auto office = tvx::test::readWithLibreOffice(files, home.file(QStringLiteral("lo")));
    if (!office.available)
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    ASSERT_TRUE(office.error.isEmpty()) << office.error.toStdString();
    const struct {
        const char* file;
        QStringList expected;
    } cases[] = {
        {"zlecenia0", {QStringLiteral("Z/5"), QStringLiteral("04.05.2026"), QStringLiteral("Zakład Łódź {A}"),
                       QStringLiteral("ul. Żytnia 1"), QStringLiteral("Hałas")}},
        {"zlecenia1", {QStringLiteral("Z/5"), QStringLiteral("Zakład Łódź {A}"), QStringLiteral("ul. Żytnia 1")}},
        {"przeglad", {QStringLiteral("PRZEGLĄD ZAPYTAŃ"), QStringLiteral("Z/5"), QStringLiteral("Zakład Łódź {A}"),
                      QStringLiteral("ul. Żytnia 1"),
                      QStringLiteral("Akustyka. Wyznaczanie ekspozycji zawodowej na hałas")}},
        {"probki", {QStringLiteral("REJESTR PRÓBEK CHEMICZNYCH"), QStringLiteral("C-ż1"), QStringLiteral("12,5"),
                    QStringLiteral("Z/6")}},
        {"praca", {QStringLiteral("Pompa ssąca"), QStringLiteral("P/7"), QStringLiteral("02.03.2026"),
                   QStringLiteral("Z/6")}},
    };
    for (const auto& c : cases) {
        const QString text = office.texts.value(QString::fromLatin1(c.file));
        for (const QString& expected : c.expected)
            EXPECT_TRUE(text.contains(expected)) << c.file << ": " << expected.toStdString() << "\n"
                                                 << text.left(2000).toStdString();
    }
}

} // namespace

namespace {

class RegisterExportDialogTest : public OrderRegisterTest {};

// The export form refuses an empty path and a folder that does not exist,
// leaving the progress at 0; a good path writes the document, fills the
// progress bar and asks whether to open it.
TEST_F(RegisterExportDialogTest, ExportsWithItsProgressOrSaysWhyNot)
{
    scope(order(QStringLiteral("Z/1"), QDate(2026, 2, 1)), QStringLiteral("HS"), QStringLiteral("Hałas"));
    const OrderRegisterQuery q = orderRegisterQuery({}, connection().dialect());
    tvx::data::Query orders(connection(), q.sql);
    orders.open();
    RegisterExportDialog dialog(orderRegisterExport(orders, connection()));
    EXPECT_EQ(dialog.objectName(), QStringLiteral("TForm149"));
    EXPECT_EQ(QDir::fromNativeSeparators(dialog.pathEdit()->text()),
              QDir(tvx::paths::tempDir()).filePath(QStringLiteral("Rejestr zlecen.rtf")));

    dialog.pathEdit()->clear();
    EXPECT_FALSE(dialog.exportNow());
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Wprowadź nazwę pliku, do którego ma zostać zapisany dokument.")});

    ui.clear();
    const QString missing = home.file(QStringLiteral("brak/rejestr.rtf"));
    dialog.pathEdit()->setText(missing);
    EXPECT_FALSE(dialog.exportNow());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("folder nie istnieje"))) << errors[0].toStdString();
    EXPECT_EQ(dialog.progressBar()->value(), 0);
    EXPECT_FALSE(QFile::exists(missing));

    ui.clear();
    ui.answerKomunikat(tvx::Interaction::No);
    const QString path = home.file(QStringLiteral("TEMP/rejestr.rtf"));
    dialog.pathEdit()->setText(path);
    EXPECT_TRUE(dialog.exportNow());
    EXPECT_EQ(dialog.progressBar()->value(), 100);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Przygotowano rejestr zleceń: ") + QDir::toNativeSeparators(path) +
                                      QStringLiteral("\rCzy chcesz otworzyć rejestr.")});
    for (const auto& shown : ui.shown())
        EXPECT_NE(shown.kind, tvx::ScriptedInteraction::Shown::Kind::Shell) << "the answer was no";
}

} // namespace
