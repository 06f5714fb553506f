// The builder says what a test report would lack before it is made: the
// order's report number and issue date, the laboratory's identity and the
// calibration of each listed instrument. The sample data leaves nothing out.
#include "ReportsFixture.h"

#include "platform/system/Formats.h"
#include "reports/ReportAssembly.h"
#include "reports/ReportBuilderForm.h"
#include "reports/ReportGaps.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

using tvx::reports::reportGaps;
using tvx::reports::ReportTarget;
using tvx::reports::ReportBuilderForm;

namespace {

class ReportGapsTest : public tvx::test::ReportsFixture {
protected:
    void SetUp() override
    {
        ReportsFixture::SetUp();
        order = sampleOrder();
    }
    QStringList gaps(const ReportTarget& target) { return reportGaps(connection(), target); }
    QString joined(const QStringList& list) const { return list.join(QLatin1Char('\n')); }

    qint64 order = 0;
};

TEST_F(ReportGapsTest, TheSampleOrderLacksNothingAndItsReportShowsNumberLaboratoryAndCalibrations)
{
    EXPECT_TRUE(gaps(ReportTarget::wholeOrder(order)).isEmpty()) << joined(gaps(ReportTarget::wholeOrder(order))).toStdString();
    for (const QString& line : column(QStringLiteral("SELECT NumerRec FROM ZAKRESZLECENIA WHERE NrZlecenia = ?"), {order}))
        EXPECT_TRUE(gaps(ReportTarget::line(order, line.toLongLong())).isEmpty()) << line.toStdString();

    const QString path = reportPath();
    tvx::reports::assembleReport(*module, ReportTarget::wholeOrder(order), path);
    const QString text = readReport(path);
    for (const QString& expected :
         {QStringLiteral("SB/7/2026"), QStringLiteral("Laboratorium Badań Środowiska Pracy"),
          QStringLiteral("GUM/A-1187/2025"), QStringLiteral("14.10.2025"), QStringLiteral("OUM/P-2210/2026")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
}

TEST_F(ReportGapsTest, EachMissingPieceIsNamedOnce)
{
    const QString meterCalibrations = QStringLiteral(
        "DELETE FROM WZORCOWANIA WHERE NumerWyp = (SELECT NumerRec FROM WYPOSAZENIE WHERE NrEwidencyjny = 'LAB/001')");
    const struct {
        QString change;
        bool byOrder; ///< the statement takes the order's key
        QStringList named;
    } cases[] = {
        {QStringLiteral("UPDATE ZLECENIE SET NumerSprawozdania = NULL WHERE NumerRec = ?"), true,
         {QStringLiteral("numeru sprawozdania")}},
        {QStringLiteral("UPDATE ZLECENIE SET NumerSprawozdania = '  ', DataSprawozdanie = NULL WHERE NumerRec = ?"),
         true,
         {QStringLiteral("numeru sprawozdania"), QStringLiteral("daty sprawozdania")}},
        {QStringLiteral("UPDATE LABORATORIUM SET Telefon = NULL"), false, {QStringLiteral("brakuje telefonu:")}},
        {QStringLiteral("UPDATE LABORATORIUM SET NazwaLaboratorium = NULL, NrCertyfikatu = NULL"), false,
         {QStringLiteral("brakuje nazwy laboratorium, numeru certyfikatu akredytacji:")}},
        {QStringLiteral("DELETE FROM LABORATORIUM"), false,
         {QStringLiteral("brakuje nazwy laboratorium, adresu, numeru certyfikatu akredytacji, telefonu:")}},
        {meterCalibrations, false,
         {QStringLiteral("Wyposażenie bez wzorcowania: Miernik poziomu dźwięku klasy 1 (nr fabryczny A10234).")}},
    };
    for (const auto& c : cases) {
        tvx::data::Transaction undo(connection()); // rolled back at the end of the case
        exec(c.change, c.byOrder ? QVariantList{order} : QVariantList{});
        const QStringList found = gaps(ReportTarget::wholeOrder(order));
        ASSERT_EQ(found.size(), c.named.size()) << c.change.toStdString() << "\n" << joined(found).toStdString();
        for (int i = 0; i < c.named.size(); ++i)
            EXPECT_TRUE(found[i].contains(c.named[i])) << found[i].toStdString();
    }
    EXPECT_TRUE(gaps(ReportTarget::wholeOrder(order)).isEmpty());
}

TEST_F(ReportGapsTest, OnlyTheEquipmentOfTheReportedLinesCounts)
{
    exec(QStringLiteral("DELETE FROM WZORCOWANIA WHERE NumerWyp = "
                        "(SELECT NumerRec FROM WYPOSAZENIE WHERE Nazwa = 'Luksomierz klasy B')"));
    const QStringList whole = gaps(ReportTarget::wholeOrder(order));
    ASSERT_EQ(whole.size(), 1) << joined(whole).toStdString();
    EXPECT_TRUE(whole.first().contains(QStringLiteral("Luksomierz klasy B")));
    EXPECT_EQ(gaps(ReportTarget::line(order, scopeLine(order, QStringLiteral("OS")))), whole);
    EXPECT_TRUE(gaps(ReportTarget::line(order, scopeLine(order, QStringLiteral("HS")))).isEmpty());
    // Another order's report does not list this order's equipment.
    const qint64 other = makeOrder(QStringLiteral("Zakład Inny"), QStringLiteral("9/2027"));
    for (const QString& gap : gaps(ReportTarget::wholeOrder(other)))
        EXPECT_FALSE(gap.contains(QStringLiteral("Luksomierz"))) << gap.toStdString();
}

// A scope line measured with instruments but without equipment is named;
// energy expenditure by tables needs none.
TEST_F(ReportGapsTest, AScopeLineWithoutEquipmentIsNamed)
{
    const qint64 noise = scopeLine(order, QStringLiteral("HS"));
    const qint64 tables = scopeLine(order, QStringLiteral("WL"));
    ASSERT_GT(noise, 0);
    ASSERT_GT(tables, 0);
    exec(QStringLiteral("DELETE FROM WYPZLEC WHERE NrZlecZakr IN (?, ?)"), {noise, tables});
    const QStringList whole = gaps(ReportTarget::wholeOrder(order));
    ASSERT_EQ(whole.size(), 1) << joined(whole).toStdString();
    EXPECT_TRUE(whole.first().contains(QStringLiteral("„Hałas” nie ma przypisanego wyposażenia")))
        << whole.first().toStdString();
    EXPECT_EQ(gaps(ReportTarget::line(order, noise)), whole);
    EXPECT_TRUE(gaps(ReportTarget::line(order, tables)).isEmpty());
}

// Equipment whose calibrations were none of them valid on a day it measured
// is named with those days; a calibration valid that day is enough.
TEST_F(ReportGapsTest, EquipmentWhoseCalibrationHadExpiredOnTheTestDateIsNamed)
{
    // The noise meter measured on the days of the noise positions, 8-hour and weekly.
    const QString days =
        QStringLiteral("(SELECT DataBadan FROM HALZLEC UNION SELECT DataBadan FROM HALWIKZLEC) D");
    const QDate first = QDate::fromString(
        value(QStringLiteral("SELECT min(DataBadan) FROM ") + days).toString(), Qt::ISODate);
    const QDate last = QDate::fromString(
        value(QStringLiteral("SELECT max(DataBadan) FROM ") + days).toString(), Qt::ISODate);
    ASSERT_TRUE(first.isValid() && last.isValid());
    const QString meter =
        QStringLiteral("(SELECT NumerRec FROM WYPOSAZENIE WHERE NrEwidencyjny = 'LAB/001')");
    const struct {
        QDate calibrated, until;
        bool named;
    } cases[] = {
        {first.addYears(-3), first.addDays(-1), true}, // expired the day before
        {first.addYears(-2), last, false},             // valid to the end of the last day
        {last.addDays(1), last.addYears(1), true},     // calibrated only after the tests
        {first.addYears(-1), QDate(), false},          // no end of validity stored
    };
    for (const auto& c : cases) {
        tvx::data::Transaction undo(connection()); // rolled back at the end of the case
        exec(QStringLiteral("UPDATE WZORCOWANIA SET DataWzorcow = ?, DataNextW = ? WHERE NumerWyp = ") +
                 meter,
             {c.calibrated.toString(Qt::ISODate),
              c.until.isValid() ? QVariant(c.until.toString(Qt::ISODate)) : QVariant()});
        const QStringList found = gaps(ReportTarget::wholeOrder(order));
        if (!c.named) {
            EXPECT_TRUE(found.isEmpty()) << joined(found).toStdString();
            continue;
        }
        ASSERT_EQ(found.size(), 1) << joined(found).toStdString();
        EXPECT_TRUE(
            found.first().startsWith(QStringLiteral("Wyposażenie z nieważnym wzorcowaniem w dniu badań ")))
            << found.first().toStdString();
        EXPECT_TRUE(found.first().contains(tvx::formats::date(first))) << found.first().toStdString();
        EXPECT_TRUE(
            found.first().contains(QStringLiteral("Miernik poziomu dźwięku klasy 1 (nr fabryczny A10234)")));
    }
}

TEST_F(ReportGapsTest, TheBuilderShowsTheGapsBeforeItStartsAndHeadsItsProgressListWithThem)
{
    QProgressBar bar;
    {
        ReportBuilderForm complete(*module, ReportTarget::wholeOrder(order), &bar);
        EXPECT_TRUE(complete.gaps().isEmpty());
        EXPECT_TRUE(complete.gapsLabel()->isHidden());
    }

    exec(QStringLiteral("UPDATE ZLECENIE SET NumerSprawozdania = NULL WHERE NumerRec = ?"), {order});
    exec(QStringLiteral("UPDATE LABORATORIUM SET Telefon = NULL"));
    ReportBuilderForm form(*module, ReportTarget::wholeOrder(order), &bar);
    const QStringList expected = gaps(ReportTarget::wholeOrder(order));
    ASSERT_EQ(expected.size(), 2);
    EXPECT_EQ(form.gaps(), expected);
    EXPECT_FALSE(form.gapsLabel()->isHidden());
    for (const QString& gap : expected)
        EXPECT_TRUE(form.gapsLabel()->text().contains(gap)) << form.gapsLabel()->text().toStdString();

    form.pathEdit()->setText(reportPath());
    ui.clear();
    form.createButton()->click();
    ASSERT_TRUE(errors.isEmpty()) << joined(errors).toStdString();
    QTreeWidget* list = form.progressList();
    ASSERT_GT(list->topLevelItemCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(list->topLevelItem(i)->text(0), expected[i]);
        EXPECT_EQ(list->topLevelItem(i)->text(1), QStringLiteral("Brak"));
    }
    EXPECT_EQ(list->topLevelItem(2)->text(0), QStringLiteral("Przygotowanie danych"));
    EXPECT_TRUE(QFile::exists(reportPath())); // the gaps warn, they do not stop the report
}

} // namespace
