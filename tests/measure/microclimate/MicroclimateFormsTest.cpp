// The microclimate results form: its grid of readings at the heights the
// environment is measured at, "Oblicz" through the shared plumbing, and the
// results copy between the hot and the cold environment.
#include "measure/MeasureFixture.h"

#include "measure/common/ResultsCopyForm.h"
#include "measure/microclimate/MicroclimateResultsForm.h"
#include "platform/system/Formats.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/DialogDriver.h"

#include <QApplication>
#include <QToolButton>

namespace {

using tvx::measure::microclimate::MicroclimateResultsForm;

class MicroclimateFormsTest : public tvx::test::MeasureFixture {
protected:
    void TearDown() override
    {
        session.reset();
        MeasureFixture::TearDown();
    }
    /// A position of a new `code` line of the order; the session shows it.
    qint64 openPosition(const QString& code, const QString& columns, const QVariantList& values)
    {
        if (!client) {
            client = makeClient(QStringLiteral("Odlewnia"));
            order = makeOrder(client, QStringLiteral("M/1"));
        }
        const qint64 line = makeScopeLine(order, makeMethod(code, 1, 0, 2, 0.2));
        const tvx::measure::DomainDescriptor* domain = tvx::measure::builtDomains().find(code);
        QStringList marks;
        for (int i = 0; i < values.size(); ++i)
            marks << QStringLiteral("?");
        QVariantList params{line};
        params << values;
        const qint64 position =
            insert(QStringLiteral("INSERT INTO %1 (NrZleceniaZakr, DataBadan, Stanowisko, "
                                  "MiejscePomiarow, %2) VALUES (?, '2026-02-03', 'Wytapiacz', "
                                  "'Hala', %3)")
                       .arg(domain->positionTable, columns, marks.join(QStringLiteral(", "))),
                   params);
        goTo(client, order, line);
        session.reset();
        session =
            std::make_unique<tvx::measure::PositionSession>(*module, tvx::measure::builtDomains(), *domain);
        EXPECT_TRUE(session->positions().locate(QStringLiteral("NumerRec"), position));
        return position;
    }

    qint64 client = 0, order = 0;
    std::unique_ptr<tvx::measure::PositionSession> session;
};

TEST_F(MicroclimateFormsTest, HomogeneousHotPositionShowsAbdomenReadingsAndComputes)
{
    const qint64 position = openPosition(
        QStringLiteral("MG"),
        QStringLiteral("SrodowiskoJednorodne, Znaslonecznieniem, Zaaklimatyzowana, RuchPowOdczuwalny, "
                       "Metabolizm"),
        {true, false, true, false, 150.0});
    insert(QStringLiteral(
               "INSERT INTO MIKGOWYNIKI (NrMGZlec, OpisCzynnosci, CzasEksp, TgB, TnwB, TaB) VALUES (?, "
               "'Wytop', 60, '30', '20', '25')"),
           {position});
    MicroclimateResultsForm form(*session);
    EXPECT_EQ(form.objectName(), QStringLiteral("TForm104"));
    const QList<tvx::measure::ResultsColumn>& columns = form.columns();
    int hidden = 0, shown = 0;
    for (int i = 0; i < columns.size(); ++i) {
        if (columns[i].kind != tvx::measure::ResultsColumn::Kind::SignedValueList)
            continue;
        const bool abdomen = columns[i].column.field.endsWith(QLatin1Char('B'));
        EXPECT_EQ(form.grid()->isColumnHidden(i), !abdomen) << columns[i].column.field.toStdString();
        (abdomen ? shown : hidden)++;
    }
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(hidden, 6);
    form.calculateClicked();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
    QSqlQuery q = module->connection().exec(
        QStringLiteral("SELECT WBGT, WBGTodniesienia, Te FROM MIKGOZLEC WHERE NumerRec = ?"), {position});
    ASSERT_TRUE(q.next());
    EXPECT_NEAR(q.value(0).toDouble(), 23.0, 1e-9);
    EXPECT_EQ(q.value(1).toDouble(), 28.0);
    EXPECT_EQ(q.value(2).toDouble(), 60.0);
}

TEST_F(MicroclimateFormsTest, ColdPositionCopiesTheActivitiesOfAHotOne)
{
    const qint64 hot = openPosition(QStringLiteral("MG"), QStringLiteral("SrodowiskoJednorodne"), {true});
    insert(QStringLiteral(
               "INSERT INTO MIKGOWYNIKI (NrMGZlec, OpisCzynnosci, CzasEksp, TgB, TnwB, TaB) VALUES (?, "
               "'Przejście przez halę', 20, '-2,5', '-4', '-3 -3,5')"),
           {hot});
    const qint64 cold =
        openPosition(QStringLiteral("MZ"), QStringLiteral("SrodowiskoJednorodne, Icl, PrzenikalnoscPary"),
                     {true, 2.0, 50.0});
    MicroclimateResultsForm form(*session);
    EXPECT_EQ(form.objectName(), QStringLiteral("TForm114"));
    tvx::test::whenShown<tvx::measure::ResultsCopyForm>([&](tvx::measure::ResultsCopyForm* copy) {
        EXPECT_EQ(copy->objectName(), QStringLiteral("TForm107"));
        ASSERT_TRUE(copy->positions().locate(QStringLiteral("NumerRec"), hot));
        EXPECT_EQ(copy->tasks().recordCount(), 1);
        copy->findChild<QToolButton*>(QStringLiteral("paste"))->click();
    });
    form.copyResultsClicked();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(count(QStringLiteral("MIKZIWYNIKI"),
                    QStringLiteral(
                        "NrMZZlec = ? AND CzasEksp = 20 AND TaB = '-3 -3,5' AND TgB = '-2,5' AND RHB = '50' "
                        "AND VaB = '0' AND Metabolizm = 100 AND RHG IS NULL"),
                    {cold}),
              1);
}

TEST_F(MicroclimateFormsTest, TheModerateAndColdPanelsShowThePositionsResultsAndConditions)
{
    // The sample positions, computed when the database was made.
    const struct {
        const char* code;
        const char* table;
        QStringList shown; ///< the panel's fields, each filled
    } cases[] = {{"MU", "MIKUMZLEC", {"Metabolizm", "Te", "To", "Var", "PMV", "UPMV", "PPD", "UPPD", "Icl"}},
                 {"MZ", "MIKZIZLEC", {"PMV", "Te", "Icl", "PrzenikalnoscPary"}}};
    // The sample cold position has its time, clothing and permeability (its PMV is optional).
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        QSqlQuery q = module->connection().exec(
            QStringLiteral(
                "SELECT P.NumerRec, S.NumerRec, S.NrZlecenia, Z.NrKlienta FROM %1 P JOIN ZAKRESZLECENIA S "
                "ON S.NumerRec = P.NrZleceniaZakr JOIN ZLECENIE Z ON Z.NumerRec = S.NrZlecenia "
                "ORDER BY P.NumerRec LIMIT 1")
                .arg(QLatin1String(c.table)));
        ASSERT_TRUE(q.next());
        goTo(q.value(3).toLongLong(), q.value(2).toLongLong(), q.value(1).toLongLong());
        session.reset();
        session = std::make_unique<tvx::measure::PositionSession>(
            *module, tvx::measure::builtDomains(), *tvx::measure::builtDomains().find(QLatin1String(c.code)));
        ASSERT_TRUE(session->positions().locate(QStringLiteral("NumerRec"), q.value(0)));
        MicroclimateResultsForm form(*session);
        for (const QString& field : c.shown) {
            auto* edit = form.findChild<tvx::widgets::DbEdit*>(field);
            ASSERT_NE(edit, nullptr) << field.toStdString();
            EXPECT_EQ(edit->text(), session->positions().field(field).displayText()) << field.toStdString();
            EXPECT_EQ(edit->text().isEmpty(), session->positions().field(field).isNull())
                << field.toStdString();
        }
        // The lines' values stand one under another, whatever their captions' lengths.
        form.show();
        QApplication::processEvents();
        QStringList lefts;
        for (const QString& field : c.shown)
            if (!field.startsWith(QLatin1Char('U')))
                lefts << QString::number(
                    form.findChild<tvx::widgets::DbEdit*>(field)->mapTo(&form, QPoint(0, 0)).x());
        lefts.removeDuplicates();
        EXPECT_EQ(lefts.size(), 1) << lefts.join(QLatin1Char(' ')).toStdString();
        if (QLatin1String(c.code) == QLatin1String("MU")) {
            // PMV with the method's decimals and its uncertainty sign; PPD in per cent to one place.
            const double pmv = session->positions().field(QStringLiteral("PMV")).asFloat();
            EXPECT_EQ(form.findChild<tvx::widgets::DbEdit*>(QStringLiteral("PMV"))->text(),
                      tvx::formats::fixed(pmv, session->method().WynikMiejsc));
            EXPECT_EQ(form.findChild<tvx::widgets::DbEdit*>(QStringLiteral("PPD"))->text(),
                      tvx::formats::fixed(session->positions().field(QStringLiteral("PPD")).asFloat(), 1));
            EXPECT_EQ(form.signLabels().size(), 2);
        }
    }
}

} // namespace
