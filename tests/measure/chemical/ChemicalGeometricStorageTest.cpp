// Stationary sampling and direct-reading instruments stored: the concentration each sample gets on post,
// the computation through the shared road with samples below activities,
// results marked not computed, the cascade from a position down to its
// samples, the sample data's links, and the samples window.
#include "measure/MeasureFixture.h"

#include "measure/chemical/ChemicalSamplesForm.h"
#include "measure/chemical/ChemicalStationaryResultsForm.h"
#include "measure/common/PositionsListForm.h"
#include "measure/common/ResultsForm.h"
#include "measure/kit/PositionCalculation.h"
#include "platform/data/Connection.h"
#include "platform/data/Table.h"
#include "platform/system/Formats.h"

#include <cmath>

namespace {

using tvx::measure::DomainDescriptor;

class ChemicalStationaryStorageTest : public tvx::test::MeasureFixture {
protected:
    void SetUp() override
    {
        // The fixture's SetUp runs first, so that makeClient and the other helpers have a module
        // and connection to work with.
        MeasureFixture::SetUp();
        client = makeClient(QStringLiteral("Stocznia"));
        order = makeOrder(client, QStringLiteral("S/1"));
        line = makeScopeLine(order, makeMethod(QStringLiteral("CS"), 2, 2, 1, 0));
        // Makes the new client, order and scope line current, so that sessions and forms built in
        // the tests see this line's positions.
        goTo(client, order, line);
        // The CS domain drives computeAndStore, the forms and the session; the tests dereference
        // it, so SetUp stops when it is absent.
        domain = tvx::measure::builtDomains().find(QStringLiteral("CS"));
        ASSERT_NE(domain, nullptr);
    }
    // The default flows of 1.0 for the activity part and 0.5 for the process part make the
    // expected concentrations easy to work out. Passing empty QVariants stores NULL flows instead.
    qint64 makeStationaryPosition(const QString& name, const QVariant& flow = 1.0, const QVariant& shortFlow = 0.5)
    {
        return insert(QStringLiteral("INSERT INTO CHEMSTZLEC (NrZleceniaZakr, DataBadan, DataObliczen, "
                                     "MiejscePomiarow, Stanowisko, PrzeplywC, PrzeplywCh) VALUES (?, '2026-03-05', "
                                     "'2026-03-06', 'Hala', ?, ?, ?)"),
                      {line, name, flow, shortFlow});
    }
    qint64 makeActivity(const char* table, qint64 position, double minutes)
    {
        // The table name is formatted into the SQL, so the same helper fills both CHEMSTWYNIKI
        // (activities) and CHEMSTCHWYNIKI (processes). Both link to the position through
        // NrChemStZlec.
        return insert(QStringLiteral("INSERT INTO %1 (NrChemStZlec, OpisCzynnosci, CzasNarazenia) VALUES (?, "
                                     "'Czynność', ?)")
                          .arg(QLatin1String(table)),
                      {position, minutes});
    }
    /// A sample posted through a table, as the samples window posts it.
    QVariant postSample(const char* table, const char* link, qint64 activity, double mg, double minutes)
    {
        // Going through data::Table rather than raw SQL makes the post compute X, which is read
        // back before the table is closed.
        tvx::data::Table t(module->connection(), QLatin1String(table));
        t.open();
        t.append();
        t.field(QLatin1String(link)).setValue(activity);
        t.field(QStringLiteral("NrProbki")).setValue(QStringLiteral("P/1"));
        t.field(QStringLiteral("Mo")).setValue(mg);
        t.field(QStringLiteral("CzasPob")).setValue(minutes);
        t.post();
        // Read after post(), so the value is the one the post itself computed, not anything set by
        // this helper.
        const QVariant X = t.value(QStringLiteral("X"));
        t.close();
        return X;
    }
    int samplesOf(qint64 position)
    {
        // Adds the samples under the position's activities to the samples under its processes,
        // each reached through its own link field.
        return count(QStringLiteral("CHEMSTMAS"),
                     QStringLiteral("NrChemStWyniki IN (SELECT NumerRec FROM CHEMSTWYNIKI WHERE NrChemStZlec = ?)"),
                     {position}) +
               count(QStringLiteral("CHEMSTCHMAS"),
                     QStringLiteral("NrChemStChWyniki IN (SELECT NumerRec FROM CHEMSTCHWYNIKI WHERE NrChemStZlec = ?)"),
                     {position});
    }
    /// A position with an activity of two samples (2 and 8 mg/m3) and a process of two (4 and 16).
    qint64 computablePosition(const QString& name)
    {
        // Activity samples at flow 1.0: 0.02 mg × 1000 / (10 min × 1.0) = 2 and 0.08 gives 8, so
        // their geometric mean is 4. Process samples at flow 0.5 give 4 and 16, so their mean is
        // 8.
        const qint64 p = makeStationaryPosition(name);
        const qint64 a = makeActivity("CHEMSTWYNIKI", p, 480);
        postSample("CHEMSTMAS", "NrChemStWyniki", a, 0.02, 10);
        postSample("CHEMSTMAS", "NrChemStWyniki", a, 0.08, 10);
        const qint64 s = makeActivity("CHEMSTCHWYNIKI", p, 15);
        postSample("CHEMSTCHMAS", "NrChemStChWyniki", s, 0.02, 10);
        postSample("CHEMSTCHMAS", "NrChemStChWyniki", s, 0.08, 10);
        return p;
    }

    // Ids of the rows SetUp created; line is the scope line that every position links to.
    qint64 client = 0, order = 0, line = 0;
    const DomainDescriptor* domain = nullptr;
};

// X = mass × 1000 / (time × the position's flow of that part); empty, never 0,
// when the flow is empty or the time is 0.
TEST_F(ChemicalStationaryStorageTest, EverySamplePostGetsItsConcentration)
{
    const qint64 p = makeStationaryPosition(QStringLiteral("A"));
    const qint64 a = makeActivity("CHEMSTWYNIKI", p, 240);
    const qint64 s = makeActivity("CHEMSTCHWYNIKI", p, 15);
    // 0.3 × 1000 / (30 × 1.0) = 10 through the activity flow PrzeplywC.
    EXPECT_NEAR(postSample("CHEMSTMAS", "NrChemStWyniki", a, 0.3, 30).toDouble(), 10, 1e-12);
    // The process sample uses PrzeplywCh instead: 0.3 × 1000 / (30 × 0.5) = 20.
    EXPECT_NEAR(postSample("CHEMSTCHMAS", "NrChemStChWyniki", s, 0.3, 30).toDouble(), 20, 1e-12);
    EXPECT_TRUE(postSample("CHEMSTMAS", "NrChemStWyniki", a, 0.3, 0).isNull());
    const qint64 noFlow = makeStationaryPosition(QStringLiteral("B"), QVariant(), QVariant());
    // The activity belongs to position B, whose flows are NULL, so the sample's X stays empty.
    EXPECT_TRUE(postSample("CHEMSTMAS", "NrChemStWyniki", makeActivity("CHEMSTWYNIKI", noFlow, 240), 0.3, 30).isNull());
}

// The shared road reads the samples below the position's activities and
// stores every sample's X; results gone stale are cleared for this position
// only, its activities' means with them.
TEST_F(ChemicalStationaryStorageTest, ComputedThroughTheSharedRoadAndMarkedNotComputed)
{
    const qint64 p = computablePosition(QStringLiteral("A"));
    const qint64 other = computablePosition(QStringLiteral("B"));
    tvx::data::Connection& c = module->connection();
    // Both positions are computed so that markNotComputed can be shown to leave the other one
    // untouched.
    for (const qint64 position : {p, other}) {
        const tvx::measure::CalcOutcome out = tvx::measure::computeAndStore(c, *domain, position);
        ASSERT_TRUE(out.ok()) << out.error->message.toStdString();
    }
    // Xg is the geometric mean of the activity samples 2 and 8, which is 4. X1Ch is that of the
    // process samples 4 and 16, which is 8. Both are stored as text with a decimal comma.
    EXPECT_EQ(valueOf(QStringLiteral("CHEMSTZLEC"), QStringLiteral("Xg"), p).toString(), QStringLiteral("4,00"));
    EXPECT_EQ(valueOf(QStringLiteral("CHEMSTZLEC"), QStringLiteral("X1Ch"), p).toString(), QStringLiteral("8,00"));
    const QString ofPosition =
        QStringLiteral("NrChemStWyniki IN (SELECT NumerRec FROM CHEMSTWYNIKI WHERE NrChemStZlec = ?)");
    EXPECT_EQ(count(QStringLiteral("CHEMSTMAS"), QStringLiteral("X IS NOT NULL AND ") + ofPosition, {p}), 2);
    EXPECT_EQ(count(QStringLiteral("CHEMSTMAS"), QStringLiteral("X IS NOT NULL AND ") + ofPosition, {other}), 2);

    tvx::measure::markNotComputed(c, *domain, p);
    EXPECT_TRUE(valueOf(QStringLiteral("CHEMSTZLEC"), QStringLiteral("Xg"), p).isNull());
    EXPECT_EQ(valueOf(QStringLiteral("CHEMSTZLEC"), QStringLiteral("Xg"), other).toString(), QStringLiteral("4,00"));
    // Each sample keeps its own concentration, which follows from its own row.
    EXPECT_EQ(count(QStringLiteral("CHEMSTMAS"), QStringLiteral("X IS NOT NULL AND ") + ofPosition, {p}), 2);
    // The single activity of p has its own Xg cleared as well, not just the position's.
    EXPECT_EQ(count(QStringLiteral("CHEMSTWYNIKI"), QStringLiteral("Xg IS NULL AND NrChemStZlec = ?"), {p}), 1);
}

// Deleting a position takes its activities, processes and all their samples, and nothing of another position.
TEST_F(ChemicalStationaryStorageTest, DeletingAPositionTakesItsRowsAndTheirSamples)
{
    const qint64 gone = computablePosition(QStringLiteral("Do usunięcia"));
    const qint64 kept = computablePosition(QStringLiteral("Zostaje"));
    // Two activity samples plus two process samples.
    ASSERT_EQ(samplesOf(gone), 4);
    tvx::measure::PositionSession session(*module, tvx::measure::builtDomains(), *domain);
    tvx::measure::PositionsListForm list(session);
    ASSERT_TRUE(session.positions().locate(QStringLiteral("NumerRec"), gone));
    // Answers in advance, with its first choice, the confirmation that deletePosition raises.
    ui.answerKomunikat(tvx::Interaction::First);
    list.deletePosition();
    EXPECT_EQ(count(QStringLiteral("CHEMSTZLEC"), QStringLiteral("NumerRec = ?"), {gone}), 0);
    EXPECT_EQ(count(QStringLiteral("CHEMSTWYNIKI"), QStringLiteral("NrChemStZlec = ?"), {gone}), 0);
    EXPECT_EQ(count(QStringLiteral("CHEMSTCHWYNIKI"), QStringLiteral("NrChemStZlec = ?"), {gone}), 0);
    EXPECT_EQ(samplesOf(gone), 0);
    // Checked over the whole table, so a sample left behind by any position counts.
    EXPECT_EQ(count(QStringLiteral("CHEMSTMAS"), QStringLiteral("NrChemStWyniki NOT IN (SELECT NumerRec FROM "
                                                                "CHEMSTWYNIKI)")),
              0)
        << "no orphan sample";
    // The other position keeps all four of its samples.
    EXPECT_EQ(samplesOf(kept), 4);
}

// Deleting an activity in its grid takes its samples with it.
TEST_F(ChemicalStationaryStorageTest, DeletingAnActivityTakesItsSamples)
{
    const qint64 p = computablePosition(QStringLiteral("A"));
    tvx::measure::PositionSession session(*module, tvx::measure::builtDomains(), *domain);
    ASSERT_TRUE(session.positions().locate(QStringLiteral("NumerRec"), p));
    // The rows are those of the current position p, which has exactly one activity.
    tvx::measure::FormattedTable& activities = session.rows(QStringLiteral("CHEMSTWYNIKI"));
    activities.open();
    ASSERT_EQ(activities.recordCount(), 1);
    activities.remove();
    EXPECT_EQ(count(QStringLiteral("CHEMSTWYNIKI"), QStringLiteral("NrChemStZlec = ?"), {p}), 0);
    // Only the removed activity's two samples go; the process and its two samples are kept.
    EXPECT_EQ(samplesOf(p), 2) << "the process keeps its two samples";
    EXPECT_EQ(count(QStringLiteral("CHEMSTMAS"),
                    QStringLiteral("NrChemStWyniki NOT IN (SELECT NumerRec FROM CHEMSTWYNIKI)")),
              0);
    activities.close();
}

// The stationary results form: both grids with their flows and the conversion
// to reference conditions, no sampling-time choice; its title names the agent.
TEST_F(ChemicalStationaryStorageTest, ResultsFormHasTheFlowsAndTheConversion)
{
    // A position exists so that the form has a current row to open on.
    computablePosition(QStringLiteral("A"));
    tvx::measure::PositionSession session(*module, tvx::measure::builtDomains(), *domain);
    auto dialog = domain->resultsForm(session, nullptr);
    auto* form = qobject_cast<tvx::measure::chemical::ChemicalResultsForm*>(dialog.get());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->objectName(), QStringLiteral("TForm66"));
    EXPECT_TRUE(form->windowTitle().endsWith(
        QStringLiteral("pobieranie próbek powietrza metodą stacjonarną - wyniki badań")));
    EXPECT_EQ(form->gridCount(), 2);
    // These are the fields of the flows and of the reference conditions.
    for (const char* f : {"PrzeplywC", "PrzeplywCh", "Temp", "Cisn"})
        EXPECT_NE(form->field(QLatin1String(f)), nullptr) << f;
    EXPECT_NE(form->conversion(), nullptr);
    // The stationary form has no sampling-time selector and no CzasEksp field.
    EXPECT_EQ(form->samplingTime(), nullptr);
    EXPECT_EQ(form->field(QStringLiteral("CzasEksp")), nullptr);
}

// The sample data of a fresh database ties each sample to its activity by
// place: 3, 2 and 2 samples, each with its concentration.
TEST_F(ChemicalStationaryStorageTest, SamplePositionKeepsEachSampleUnderItsActivity)
{
    QStringList counts;
    // Relies on the sample data of a fresh database: for the position with the lowest NumerRec, it
    // counts each activity's samples that have X, in activity order.
    QSqlQuery q = module->connection().exec(QStringLiteral(
        "SELECT (SELECT count(*) FROM CHEMSTMAS S WHERE S.NrChemStWyniki = W.NumerRec AND S.X IS NOT NULL) "
        "FROM CHEMSTWYNIKI W WHERE W.NrChemStZlec = (SELECT min(P.NumerRec) FROM CHEMSTZLEC P) ORDER BY W.NumerRec"));
    while (q.next())
        counts << q.value(0).toString();
    // The counts come back as strings, so the expected list is one of strings.
    EXPECT_EQ(counts, (QStringList{"3", "2", "2"}));
}

// "..." of the exposure time: refused without a row; with one, the samples
// window of that row, whose new sample leaves the position not computed.
TEST_F(ChemicalStationaryStorageTest, SamplesWindowOfTheCurrentRow)
{
    const qint64 p = computablePosition(QStringLiteral("A"));
    // Computed first so that Xg is set; the final check then proves that the new sample cleared
    // it.
    ASSERT_TRUE(tvx::measure::computeAndStore(module->connection(), *domain, p).ok());
    const qint64 empty = makeStationaryPosition(QStringLiteral("Bez czynności"));
    tvx::measure::PositionSession session(*module, tvx::measure::builtDomains(), *domain);

    ASSERT_TRUE(session.positions().locate(QStringLiteral("NumerRec"), empty));
    {
        tvx::measure::chemical::ChemicalStationaryResultsForm form(session);
        // Row 0 does not exist for a position without activities, so the window is refused with an
        // error instead.
        form.openSamples(0);
        ASSERT_FALSE(errors.isEmpty());
        EXPECT_EQ(errors.last(),
                  QStringLiteral("Przed wprowadzeniem wyników z badań wypełnij wiersz tabeli i zatwierdź rekord."));
        errors.clear();
    }

    ASSERT_TRUE(session.positions().locate(QStringLiteral("NumerRec"), p));
    tvx::measure::chemical::ChemicalStationaryResultsForm form(session);
    // -1 stays if the samples window is never shown, which makes the check on 2 fail.
    int shownSamples = -1;
    whenModal([&](QWidget* w) {
        auto* samples = qobject_cast<tvx::measure::chemical::ChemicalSamplesForm*>(w);
        // Other modal widgets shown during the call are ignored.
        if (!samples)
            return;
        shownSamples = samples->samples().recordCount();
        samples->addRow();
        samples->samples().field(QStringLiteral("NrProbki")).setValue(QStringLiteral("P/9"));
        samples->samples().field(QStringLiteral("Mo")).setValue(0.05);
        samples->samples().field(QStringLiteral("CzasPob")).setValue(10.0);
        samples->samples().post();
    });
    // Opens the window for activity row 0 and runs the callback above while it is modal.
    form.openSamples(0);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(shownSamples, 2);
    EXPECT_EQ(count(QStringLiteral("CHEMSTMAS"), QStringLiteral("NrProbki = 'P/9'")), 1);
    // 0.05 mg × 1000 / (10 min × 1.0) = 5 mg/m3.
    EXPECT_EQ(count(QStringLiteral("CHEMSTMAS"), QStringLiteral("NrProbki = 'P/9' AND abs(X - 5) < 1e-9")), 1);
    EXPECT_TRUE(valueOf(QStringLiteral("CHEMSTZLEC"), QStringLiteral("Xg"), p).isNull())
        << "a new sample leaves the results not computed";
}

} // namespace

namespace {

class ChemicalInstrumentFormTest : public tvx::test::MeasureFixture {
protected:
    void SetUp() override
    {
        MeasureFixture::SetUp();
        const qint64 client = makeClient(QStringLiteral("Magazyn"));
        const qint64 order = makeOrder(client, QStringLiteral("M/1"));
        const qint64 method = makeMethod(QStringLiteral("GT"), 1, 2, 1, 0);
        // Sets the ppm-to-mg factor to 2, so a mean of 4 ppm is stored as 8 mg/m3.
        module->connection().exec(QStringLiteral("UPDATE METODYBADLAB SET PrzelicznikPPMnaMG = 2 WHERE NumerRec = ?"),
                                  {method});
        line = makeScopeLine(order, method);
        goTo(client, order, line);
        position = insert(QStringLiteral("INSERT INTO CHEMTOKZLEC (NrZleceniaZakr, DataBadan, DataObliczen, "
                                         "MiejscePomiarow, Stanowisko) VALUES (?, '2026-03-05', '2026-03-06', "
                                         "'Magazyn', 'Kierowca')"),
                          {line});
        // The readings '2 8' have the geometric mean 4 ppm. Over 480 minutes this gives the
        // full-shift value 8 mg/m3.
        row = insert(QStringLiteral("INSERT INTO CHEMTOKWYNIKI (NrChemToZlec, OpisCzynnosci, CzasNarazenia, "
                                    "Stezenie) VALUES (?, 'Jazda', 480, '2 8')"),
                     {position});
    }
    qint64 line = 0, position = 0, row = 0;
};

// "Oblicz" of the direct-reading form stores the means; a readings list of
// separators only is refused with the row's message and leaves nothing
// standing as computed, never a valid 0.
TEST_F(ChemicalInstrumentFormTest, CalculateStoresOrRefusesWithTheRowsMessage)
{
    const DomainDescriptor* domain = tvx::measure::builtDomains().find(QStringLiteral("GT"));
    tvx::measure::PositionSession session(*module, tvx::measure::builtDomains(), *domain);
    ASSERT_TRUE(session.positions().locate(QStringLiteral("NumerRec"), position));
    auto dialog = domain->resultsForm(session, nullptr);
    auto* form = qobject_cast<tvx::measure::ResultsForm*>(dialog.get());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->objectName(), QStringLiteral("TForm62"));
    ASSERT_EQ(form->gridCount(), 2);
    // Stezenie is the third column of the first grid; it is the "kolumna 3" named in the error
    // below.
    EXPECT_EQ(form->columns(0).value(2).column.field, QStringLiteral("Stezenie"));
    EXPECT_EQ(form->columns(0).value(2).kind, tvx::measure::ResultsColumn::Kind::ValueList);
    auto* chemical = qobject_cast<tvx::measure::chemical::ChemicalResultsForm*>(form);
    ASSERT_NE(chemical, nullptr);
    EXPECT_EQ(chemical->field(QStringLiteral("PrzeplywC")), nullptr) << "readings need no flow";
    EXPECT_EQ(chemical->conversion(), nullptr) << "readings are not converted to reference conditions";

    form->calculateClicked();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
    // Stored with one decimal place for this method, whereas the row's Xg is kept as a number.
    EXPECT_EQ(valueOf(QStringLiteral("CHEMTOKZLEC"), QStringLiteral("Xg"), position).toString(), QStringLiteral("8,0"));
    EXPECT_NEAR(valueOf(QStringLiteral("CHEMTOKWYNIKI"), QStringLiteral("Xg"), row).toDouble(), 8, 1e-12);

    module->connection().exec(QStringLiteral("UPDATE CHEMTOKWYNIKI SET Stezenie = ' ; ;' WHERE NumerRec = ?"), {row});
    // Refreshes the grid so that the form reads the readings just written by SQL, not the rows it
    // holds in memory.
    session.rows(QStringLiteral("CHEMTOKWYNIKI")).refresh();
    ui.answerKomunikat(tvx::Interaction::First); // "Wykonać ponownie obliczenia ?" - Tak
    form->calculateClicked();
    ASSERT_FALSE(ui.texts().isEmpty());
    // Column 3 is Stezenie and row 1 is the only activity row.
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Błąd danych, tabela \"Ocena zgodności warunków pracy z NDS\": "
                                                "kolumna 3, wiersz 1 ! Popraw dane."));
    // The earlier 8,0 is gone: a refused calculation leaves both the position and its row empty.
    EXPECT_TRUE(valueOf(QStringLiteral("CHEMTOKZLEC"), QStringLiteral("Xg"), position).isNull());
    EXPECT_TRUE(valueOf(QStringLiteral("CHEMTOKWYNIKI"), QStringLiteral("Xg"), row).isNull());
}

} // namespace

namespace {

// The protocols and cards of the sample stationary and direct-reading lines.
class ChemicalGeometricPrintoutsTest : public tvx::test::MeasureFixture {
protected:
    QString print(const QString& code, tvx::measure::Printout::Kind kind)
    {
        // Picks the first scope line, by NumerRec, whose method belongs to the domain code, with
        // its order and client.
        QSqlQuery q = module->connection().exec(
            QStringLiteral("SELECT S.NumerRec, S.NrZlecenia, Z.NrKlienta FROM ZAKRESZLECENIA S JOIN METODYBADLAB M "
                           "ON M.NumerRec = S.NrMetody JOIN ZLECENIE Z ON Z.NumerRec = S.NrZlecenia WHERE "
                           "M.Dziedzina = ? ORDER BY S.NumerRec LIMIT 1"),
            {code});
        // An empty string is returned when the sample data has no line for this domain.
        if (!q.next())
            return {};
        goTo(q.value(2).toLongLong(), q.value(1).toLongLong(), q.value(0).toLongLong());
        // The query is released before the session opens its own tables on the same connection.
        q.finish();
        const DomainDescriptor* d = tvx::measure::builtDomains().find(code);
        tvx::measure::PositionSession session(*module, tvx::measure::builtDomains(), *d);
        tvx::measure::PositionsListForm list(session);
        // Every printout of the requested kind is printed; only the last printed text is returned.
        for (int i = 0; i < d->printouts.size(); ++i)
            if (d->printouts[i].kind == kind)
                list.print(i);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
        // An empty string is returned when nothing was printed.
        return printed.isEmpty() ? QString() : printed.takeLast();
    }
};

TEST_F(ChemicalGeometricPrintoutsTest, ProtocolsShowTheActivitiesTheirSamplesAndTheIndices)
{
    // The expected strings come from the sample data of the stationary line.
    const QString stationary = print(QStringLiteral("CS"), tvx::measure::Printout::Kind::Protocol);
    for (const char* s :
         {"czynników chemicznych metodą stacjonarną", "Wskaźnik narażenia Xgw:", "20,66 (±3,39) mg/m3",
          "Wskaźnik GGw:", "Laminowanie ręczne kadłuba", "POBRANE PRÓBKI POWIETRZA", "S/02/7", "S/02/11",
          "Wskaźnik narażenia X1 (15):", "76,47 (±16,20) mg/m3"})
        EXPECT_TRUE(stationary.contains(QString::fromUtf8(s))) << s << "\n" << stationary.toStdString();
    const QString instrument = print(QStringLiteral("GT"), tvx::measure::Printout::Kind::Protocol);
    for (const char* s : {"przyrządami o bezpośrednim odczycie", "18 22 25; 20 19",
                          "Granica oznaczalności:", "1 ppm", "19,1 (±2,6) mg/m3", "Wymiana butli LPG"})
        EXPECT_TRUE(instrument.contains(QString::fromUtf8(s))) << s << "\n" << instrument.toStdString();
    // Direct-reading lines have no sample list.
    EXPECT_FALSE(instrument.contains(QStringLiteral("POBRANE PRÓBKI")));
    const QString cards = print(QStringLiteral("GT"), tvx::measure::Printout::Kind::Cards);
    for (const char* s : {"Tlenek węgla", "56,0 (±8,0) mg/m3", "0,83", "0,48"})
        EXPECT_TRUE(cards.contains(QString::fromUtf8(s))) << s << "\n" << cards.toStdString();
}

// An activity of the stationary method prints the geometric mean of the
// samples listed under it, as sampled; the conversion to 20 °C and 1013 hPa
// changes the position's indices only, and the protocol says so.
TEST_F(ChemicalGeometricPrintoutsTest,
       StationaryActivitiesShowTheMeanOfTheirSamplesAndTheNormalisedValuesAreNamed)
{
    const QString protocol = print(QStringLiteral("CS"), tvx::measure::Printout::Kind::Protocol);
    // Lists every activity of every CS position, with its stored Xg, the method's number of
    // decimal places and whether its position converts to reference conditions.
    QSqlQuery q = module->connection().exec(QStringLiteral(
        "SELECT A.NumerRec, A.Xg, M.WynikMiejsc, P.PrzeliczajNaNorm FROM CHEMSTWYNIKI A "
        "JOIN CHEMSTZLEC P ON (A.NrChemStZlec = P.NumerRec) JOIN ZAKRESZLECENIA Z ON (P.NrZleceniaZakr = "
        "Z.NumerRec) "
        "JOIN METODYBADLAB M ON (Z.NrMetody = M.NumerRec) WHERE M.Dziedzina = 'CS' ORDER BY A.NumerRec"));
    int activities = 0;
    bool normalised = false;
    while (q.next()) {
        ++activities;
        // Remembers whether at least one position has the conversion switched on.
        normalised = normalised || q.value(3).toBool();
        QSqlQuery samples = module->connection().exec(
            QStringLiteral("SELECT X FROM CHEMSTMAS WHERE NrChemStWyniki = ? ORDER BY NumerRec"),
            {q.value(0)});
        double logs = 0;
        int n = 0;
        while (samples.next()) {
            // The geometric mean is built from log10 of each sample's X. For samples 2 and 8:
            // (0.301 + 0.903) / 2 = 0.602, and 10^0.602 = 4.
            logs += std::log10(samples.value(0).toDouble());
            ++n;
        }
        // Ensures that every activity has samples and that the mean below never divides by zero.
        ASSERT_GT(n, 0);
        const double mean = std::pow(10.0, logs / n);
        // The relative tolerance scales with the mean, so large and small values are checked
        // equally.
        EXPECT_NEAR(q.value(1).toDouble(), mean, 1e-9 * mean) << "activity " << activities;
        // Formatted with the method's decimal places, as the protocol prints it.
        const QString meanText = tvx::formats::fixed(mean, q.value(2).toInt());
        EXPECT_TRUE(protocol.contains(meanText)) << meanText.toStdString() << "\n" << protocol.toStdString();
    }
    ASSERT_GT(activities, 0);
    ASSERT_TRUE(normalised) << "the sample position converts to reference conditions";
    EXPECT_TRUE(protocol.contains(
        QStringLiteral("Przeliczono do warunków normalnych (20 °C, 1013 hPa): wskaźniki Xgw")))
        << protocol.toStdString();
}

} // namespace
