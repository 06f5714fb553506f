#include "ReportsFixture.h"

#include "measure/kit/DomainCatalog.h"
#include "measure/kit/PositionCalculation.h"
#include "platform/data/ChangeLogSql.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Query.h"
#include "platform/data/Schema.h"
#include "platform/data/Table.h"
#include "platform/widgets/DbGrid.h"
#include "registers/OrderRegisterForm.h"
#include "reports/IssuedReports.h"
#include "reports/ReportBuilderForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace reports = tvx::reports;
using reports::ReportTarget;

namespace {

class IssuedReportsTest : public tvx::test::ReportsFixture {
protected:
    void SetUp() override
    {
        ReportsFixture::SetUp();
        if (IsSkipped())
            return;
        order = sampleOrder();
        exec(QStringLiteral("UPDATE ZLECENIE SET NumerSprawozdania = 'SB/7/2026' WHERE NumerRec = ?"),
             {order});
        line = scopeLine(order, QStringLiteral("HS"));
        position = value(QStringLiteral("SELECT min(NumerRec) FROM HALZLEC WHERE NrZleceniaZakr = ?"), {line})
                       .toLongLong();
        task = value(QStringLiteral("SELECT min(NumerRec) FROM HALWYNIKI WHERE NrHalZlec = ?"), {position})
                   .toLongLong();
        ASSERT_GT(task, 0);
    }

    /// Changes a field of a row through a Table, as a form does; the error's text, or empty when it was
    /// stored.
    QString editThroughTable(const QString& table, qint64 key, const QString& field, const QVariant& v)
    {
        tvx::data::Table t(connection(), table);
        t.open();
        if (!t.locate(QStringLiteral("NumerRec"), key))
            return QStringLiteral("brak rekordu");
        try {
            t.edit();
            t.field(field).setValue(v);
            t.post();
        } catch (const tvx::data::DatabaseError& e) {
            t.cancel();
            return e.message();
        }
        return {};
    }
    QString deleteThroughTable(const QString& table, qint64 key)
    {
        tvx::data::Table t(connection(), table);
        t.open();
        if (!t.locate(QStringLiteral("NumerRec"), key))
            return QStringLiteral("brak rekordu");
        try {
            t.remove();
        } catch (const tvx::data::DatabaseError& e) {
            return e.message();
        }
        return {};
    }

    qint64 order = 0, line = 0, position = 0, task = 0;
};

TEST_P(IssuedReportsTest, AnIssuedReportKeepsItsExactBytesAndLocksItsPositionsAndResultsUntilChanged)
{
    const ReportTarget target = ReportTarget::wholeOrder(order);
    const QString path = reportPath(QStringLiteral("wydane.rtf"));
    const reports::IssuedReport issued =
        reports::issueReport(connection(), target, path, QDate(2026, 12, 14));
    EXPECT_EQ(issued.number, QStringLiteral("SB/7/2026"));
    const QByteArray file = readBytes(path);
    ASSERT_FALSE(file.isEmpty());
    EXPECT_EQ(reports::issuedReportBytes(connection(), issued.id), file);
    EXPECT_EQ(issued.sha256, reports::sha256Hex(file));
    EXPECT_EQ(issued.sha256.size(), 64);
    EXPECT_EQ(reports::verifiedIssuedBytes(connection(), QStringLiteral("SB/7/2026")), file);

    const QString expected = QStringLiteral("sprawozdanie nr SB/7/2026 z dnia 14.12.2026");
    struct Attempt {
        const char* what;
        QString error;
    };
    const Attempt refused[] = {
        {"position", editThroughTable(QStringLiteral("HALZLEC"), position, QStringLiteral("Stanowisko"),
                                      QStringLiteral("Zmienione"))},
        {"result", editThroughTable(QStringLiteral("HALWYNIKI"), task, QStringLiteral("LAEQj"), 80.1)},
        {"result deletion", deleteThroughTable(QStringLiteral("HALWYNIKI"), task)},
        {"scope line deletion", deleteThroughTable(QStringLiteral("ZAKRESZLECENIA"), line)},
        {"order deletion", deleteThroughTable(QStringLiteral("ZLECENIE"), order)},
        {"client deletion",
         deleteThroughTable(
             QStringLiteral("KLIENT"),
             value(QStringLiteral("SELECT NrKlienta FROM ZLECENIE WHERE NumerRec = ?"), {order})
                 .toLongLong())},
    };
    for (const Attempt& a : refused) {
        EXPECT_TRUE(a.error.contains(expected)) << a.what << ": " << a.error.toStdString();
        EXPECT_TRUE(a.error.contains(QStringLiteral("Zmień wydane sprawozdanie"))) << a.what;
    }
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM HALWYNIKI WHERE NumerRec = ?"), {task}).toInt(), 1);
    // "Oblicz" stores nothing over them either.
    try {
        tvx::measure::computeAndStore(connection(),
                                      *tvx::measure::domainCatalog().built(QStringLiteral("HS")), position);
        ADD_FAILURE() << "Oblicz stored results of an issued report";
    } catch (const tvx::data::DatabaseError& e) {
        EXPECT_TRUE(e.message().contains(expected)) << e.message().toStdString();
    }
    // A standing report is not issued twice.
    EXPECT_THROW(reports::nextIssueTarget(connection(), target), tvx::data::DatabaseError);
    EXPECT_THROW(reports::issueReport(connection(), target, reportPath(QStringLiteral("drugie.rtf")),
                                      QDate(2026, 12, 15)),
                 tvx::data::DatabaseError);

    // The change asks for a reason, then the results may be corrected.
    EXPECT_THROW(reports::changeIssuedReport(connection(), target, QStringLiteral("  ")),
                 tvx::data::DatabaseError);
    reports::changeIssuedReport(connection(), target, QStringLiteral("błędny czas ekspozycji"));
    EXPECT_EQ(editThroughTable(QStringLiteral("HALWYNIKI"), task, QStringLiteral("LAEQj"), 80.1), QString());
    // The issued bytes stay as they were.
    EXPECT_EQ(reports::issuedReportBytes(connection(), issued.id), file);
}

TEST_P(IssuedReportsTest, TheReportAfterAChangeIsAnAmendmentWithItsNumberTheReportItReplacesAndTheReason)
{
    const ReportTarget target = ReportTarget::wholeOrder(order);
    reports::issueReport(connection(), target, reportPath(QStringLiteral("1.rtf")), QDate(2026, 12, 14));
    reports::changeIssuedReport(connection(), target, QStringLiteral("błędny czas ekspozycji"));
    const reports::IssuedReport first =
        reports::issueReport(connection(), target, reportPath(QStringLiteral("2.rtf")), QDate(2026, 12, 16));
    EXPECT_EQ(first.number, QStringLiteral("SB/7/2026/Z1"));
    EXPECT_EQ(first.reason, QStringLiteral("błędny czas ekspozycji"));
    const QString text = readReport(reportPath(QStringLiteral("2.rtf")));
    EXPECT_TRUE(text.contains(QStringLiteral("SB/7/2026/Z1")));
    EXPECT_TRUE(text.contains(QStringLiteral("zastępuje sprawozdanie nr SB/7/2026 z dnia 14.12.2026")))
        << "the sentence naming the replaced report";
    EXPECT_TRUE(text.contains(QStringLiteral("Powód zmiany: błędny czas ekspozycji")));
    // The amendment locks again; the second amendment counts on.
    EXPECT_FALSE(
        editThroughTable(QStringLiteral("HALWYNIKI"), task, QStringLiteral("LAEQj"), 79.0).isEmpty());
    reports::changeIssuedReport(connection(), target, QStringLiteral("literówka w nazwie stanowiska"));
    const reports::IssuedReport second =
        reports::issueReport(connection(), target, reportPath(QStringLiteral("3.rtf")), QDate(2026, 12, 17));
    EXPECT_EQ(second.number, QStringLiteral("SB/7/2026/Z2"));
    EXPECT_TRUE(readReport(reportPath(QStringLiteral("3.rtf")))
                    .contains(QStringLiteral("zastępuje sprawozdanie nr SB/7/2026/Z1 z dnia 16.12.2026")));
    const QList<reports::IssuedReport> all = reports::issuedReportsOfOrder(connection(), order);
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[1].replaces, all[0].id);
    EXPECT_EQ(all[2].replaces, all[1].id);
}

TEST_P(IssuedReportsTest, TheWholeOrdersReportHoldsOnlyTheLinesItPrints)
{
    reports::issueReport(connection(), ReportTarget::wholeOrder(order), reportPath(QStringLiteral("1.rtf")),
                         QDate(2026, 12, 14));
    const qint64 hz = scopeLine(order, QStringLiteral("HZ"));
    const qint64 description =
        value(QStringLiteral("SELECT min(NumerRec) FROM HALSRZLEC WHERE NrZleceniaZakr = ?"), {hz}).toLongLong();
    ASSERT_GT(description, 0);
    // Environmental noise has a report of its own, which the whole order's leaves out.
    EXPECT_EQ(editThroughTable(QStringLiteral("HALSRZLEC"), description, QStringLiteral("UwagiTlo"),
                               QStringLiteral("Zmienione")),
              QString());
    EXPECT_FALSE(editThroughTable(QStringLiteral("HALZLEC"), position, QStringLiteral("Stanowisko"),
                                  QStringLiteral("Zmienione"))
                     .isEmpty());
}

TEST_P(IssuedReportsTest, TheEnvironmentalNoiseReportIsAmendedLikeEveryOther)
{
    const qint64 hz = scopeLine(order, QStringLiteral("HZ"));
    const ReportTarget target = ReportTarget::environmental(order, hz);
    const qint64 description =
        value(QStringLiteral("SELECT min(NumerRec) FROM HALSRZLEC WHERE NrZleceniaZakr = ?"), {hz}).toLongLong();
    ASSERT_GT(description, 0);
    reports::issueReport(connection(), target, reportPath(QStringLiteral("emisja.rtf")), QDate(2026, 12, 14));
    EXPECT_TRUE(editThroughTable(QStringLiteral("HALSRZLEC"), description, QStringLiteral("UwagiTlo"),
                                 QStringLiteral("Zmienione"))
                    .contains(QStringLiteral("sprawozdanie nr SB/7/2026 z dnia 14.12.2026")));
    reports::changeIssuedReport(connection(), target, QStringLiteral("błędna wysokość punktu"));
    EXPECT_EQ(editThroughTable(QStringLiteral("HALSRZLEC"), description, QStringLiteral("UwagiTlo"),
                               QStringLiteral("Zmienione")),
              QString());
    const reports::IssuedReport amended = reports::issueReport(
        connection(), target, reportPath(QStringLiteral("emisja-z1.rtf")), QDate(2026, 12, 16));
    EXPECT_EQ(amended.number, QStringLiteral("SB/7/2026/Z1"));
    const QString text = readReport(reportPath(QStringLiteral("emisja-z1.rtf")));
    EXPECT_TRUE(text.contains(QStringLiteral("zastępuje sprawozdanie nr SB/7/2026 z dnia 14.12.2026")));
    EXPECT_TRUE(text.contains(QStringLiteral("Powód zmiany: błędna wysokość punktu")));
    EXPECT_TRUE(text.contains(QStringLiteral("SB/7/2026/Z1")));
}

TEST_P(IssuedReportsTest, TheDigestDetectsAChangedByteAndTheProgramCannotChangeTheStoredReport)
{
    const ReportTarget target = ReportTarget::wholeOrder(order);
    const reports::IssuedReport issued =
        reports::issueReport(connection(), target, reportPath(), QDate(2026, 12, 14));
    QByteArray bytes = reports::issuedReportBytes(connection(), issued.id);
    // Through the program's connection the stored report can be neither changed nor deleted.
    bytes[bytes.size() / 2] = bytes[bytes.size() / 2] == 'a' ? 'b' : 'a';
    EXPECT_ANY_THROW(exec(QStringLiteral("UPDATE WYDANESPRAWOZDANIA SET Tresc = ? WHERE NumerRec = ?"),
                          {bytes, issued.id}));
    EXPECT_ANY_THROW(exec(QStringLiteral("DELETE FROM WYDANESPRAWOZDANIA WHERE NumerRec = ?"), {issued.id}));
    EXPECT_NO_THROW(reports::verifiedIssuedBytes(connection(), issued.number));

    // Changed past the program (its guard removed by hand), one byte is enough to be found.
    const tvx::data::KeptTable* kept =
        connection().schema().changeLog().kept(QStringLiteral("WYDANESPRAWOZDANIA"));
    ASSERT_NE(kept, nullptr);
    for (const QString& sql : tvx::data::dropKeepingTriggerSql(connection().dialect(), *kept))
        exec(sql);
    exec(QStringLiteral("UPDATE WYDANESPRAWOZDANIA SET Tresc = ? WHERE NumerRec = ?"), {bytes, issued.id});
    try {
        reports::verifiedIssuedBytes(connection(), issued.number);
        ADD_FAILURE() << "a changed byte went unnoticed";
    } catch (const tvx::data::DatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("SHA-256"))) << e.message().toStdString();
    }
}

TEST_P(IssuedReportsTest, TheBuilderFormIssuesChangesWithAReasonAndShowsWhatStands)
{
    auto form = std::make_unique<reports::ReportBuilderForm>(*module, ReportTarget::wholeOrder(order));
    EXPECT_LE(form->sizeHint().width(), 1366);
    EXPECT_LE(form->sizeHint().height(), 768);
    EXPECT_EQ(form->issuedLabel()->text(), QStringLiteral("Sprawozdanie nie zostało jeszcze wydane."));
    EXPECT_FALSE(form->changeButton()->isEnabled());
    form->pathEdit()->setText(reportPath(QStringLiteral("formularz.rtf")));
    ui.clear();
    form->issueButton()->click();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('|').toStdString();
    ASSERT_EQ(ui.texts().size(), 1);
    EXPECT_TRUE(ui.texts()[0].startsWith(QStringLiteral("Wydano sprawozdanie nr SB/7/2026 z dnia")))
        << ui.texts()[0].toStdString();
    EXPECT_TRUE(form->issuedLabel()->text().startsWith(QStringLiteral("Wydane: sprawozdanie nr SB/7/2026")));
    EXPECT_FALSE(form->issueButton()->isEnabled());

    // Without a reason nothing changes.
    form->changeButton()->click();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], QStringLiteral("Podaj powód zmiany wydanego sprawozdania."));
    errors.clear();
    form->reasonEdit()->insert(QStringLiteral("zła data badań")); // typed (keyClicks knows no Polish letters)
    form->changeButton()->click();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('|').toStdString();
    EXPECT_TRUE(form->issuedLabel()->text().contains(QStringLiteral("zła data badań")));
    EXPECT_TRUE(form->issueButton()->isEnabled());
    ui.answerKomunikat(tvx::Interaction::First); // replace the file
    form->issueButton()->click();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('|').toStdString();
    EXPECT_TRUE(form->issuedLabel()->text().contains(QStringLiteral("SB/7/2026/Z1")));
    EXPECT_TRUE(readReport(reportPath(QStringLiteral("formularz.rtf")))
                    .contains(QStringLiteral("Powód zmiany: zła data badań")));

    // The register of orders shows the order's reports and amendments.
    tvx::registers::OrderRegisterForm orders(connection());
    ASSERT_TRUE(orders.query().locate(QStringLiteral("NumerRec"), order));
    auto* grid = orders.findChild<tvx::widgets::DbGrid*>(QStringLiteral("issuedGrid"));
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->model()->rowCount(), 2);
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), QStringLiteral("SB/7/2026"));
    EXPECT_EQ(grid->model()->index(1, 0).data().toString(), QStringLiteral("SB/7/2026/Z1"));
    EXPECT_EQ(grid->model()->index(1, 2).data().toString(), QStringLiteral("SB/7/2026")) << "Zastępuje";
    EXPECT_EQ(grid->model()->index(1, 3).data().toString(), QStringLiteral("zła data badań"));
    EXPECT_EQ(grid->model()->index(0, 4).data().toString(), QStringLiteral("zmieniane: zła data badań"));
    EXPECT_EQ(grid->model()->index(1, 4).data().toString(), QStringLiteral("obowiązuje"));
}

INSTANTIATE_TEST_SUITE_P(Engines, IssuedReportsTest, tvx::test::kBothEngines, tvx::test::engineName);

} // namespace
