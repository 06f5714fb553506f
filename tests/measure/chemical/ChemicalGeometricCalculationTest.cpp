/*
 * Checks the chemical calculations on hand-built requests: method settings, position fields and
 * rows keyed by table name go in, and a CalcOutcome comes back with position values, per-table
 * rows, notes or an error. Position results come back as text with a decimal comma and the
 * method's result places, while per-row results stay numbers. The stationary cases follow samples
 * to their activities through a link field; the instrument case reads readings typed as
 * semicolon-separated text. The last two cases run each domain description's own sample positions
 * through its calculate and check its report format for confidence limits.
 */
#include "measure/chemical/ChemicalDescription.h"
#include "measure/chemical/ChemicalInstrumentCalculation.h"
#include "measure/chemical/ChemicalSampleData.h"
#include "measure/chemical/ChemicalStationaryCalculation.h"

#include <gtest/gtest.h>

using namespace tvx::measure;
using namespace tvx::measure::chemical;

namespace {

// The link field name is a parameter, so one helper builds samples for both sample tables, each
// naming its owning activity's key.
FieldValues sample(qlonglong key, const char* link, qlonglong owner, double minutes, double mg)
{
    return {{QStringLiteral("NumerRec"), key},
            {QLatin1String(link), owner},
            {QStringLiteral("CzasPob"), minutes},
            {QStringLiteral("Mo"), mg}};
}

FieldValues activityRow(qlonglong key, double minutes)
{
    return {{QStringLiteral("NumerRec"), key}, {QStringLiteral("CzasNarazenia"), minutes}};
}

CalcRequest stationaryRequest()
{
    CalcRequest r;
    r.method.NiepewnoscAwProc = 10;
    r.method.WynikMiejsc = 2;
    r.method.NDS = 10;
    r.method.NDSCH = 20;
    // One flow is given as a number and the other as text with a decimal comma, so both forms are
    // exercised.
    r.position = {{QStringLiteral("PrzeplywC"), 1.0}, {QStringLiteral("PrzeplywCh"), QStringLiteral("1,0")},
                  {QStringLiteral("PrzeliczajNaNorm"), QStringLiteral("Nie")}};
    // Activities get keys 7 and 9 rather than 1 and 2, so samples can only find them through their
    // link values and not by position.
    r.rows[QStringLiteral("CHEMSTWYNIKI")] = {activityRow(7, 240), activityRow(9, 240)};
    r.rows[QStringLiteral("CHEMSTCHWYNIKI")] = {activityRow(3, 15)};
    // Samples of both activities read in key order, interleaved; one sample of no activity of the position.
    r.rows[QStringLiteral("CHEMSTMAS")] = {sample(1, "NrChemStWyniki", 9, 10, 0.05), sample(2, "NrChemStWyniki", 7, 10, 0.02),
                                           sample(3, "NrChemStWyniki", 9, 10, 0.05), sample(4, "NrChemStWyniki", 7, 10, 0.08),
                                           sample(5, "NrChemStWyniki", 42, 10, 0.08)};
    // Both process samples link to the single process row with key 3; with flow 1 and 10 minutes,
    // their masses 0.04 and 0.01 give concentrations of 4 and 1.
    r.rows[QStringLiteral("CHEMSTCHMAS")] = {sample(1, "NrChemStChWyniki", 3, 10, 0.04),
                                             sample(2, "NrChemStChWyniki", 3, 10, 0.01)};
    return r;
}

} // namespace

// The samples are grouped under the activity their link names, whatever the
// order they are read in; each gets back its own concentration, and a sample
// of no activity gets nothing written.
TEST(ChemicalGeometricCalculationTest, StationarySamplesFollowTheirActivities)
{
    const CalcOutcome out = computeChemicalStationary(stationaryRequest());
    ASSERT_TRUE(out.ok()) << out.error->message.toStdString();
    // With result places 2 and a decimal comma, 4,50 matches the time-weighted mean (4·240 +
    // 5·240) / 480 of the two activities, and 480 is the sum of their exposure times.
    EXPECT_EQ(out.position.value(QStringLiteral("Xg")).toString(), QStringLiteral("4,50"));
    EXPECT_NEAR(out.position.value(QStringLiteral("TeX")).toDouble(), 480, 0);
    const QList<FieldValues> activities = out.rows.value(QStringLiteral("CHEMSTWYNIKI"));
    ASSERT_EQ(activities.size(), 2);
    // Activity 7, listed first, has samples of 2 and 8, whose geometric mean is 4; activity 9 has
    // two samples of 5, which give 5.
    EXPECT_NEAR(activities[0].value(QStringLiteral("Xg")).toDouble(), 4, 1e-12);
    EXPECT_NEAR(activities[1].value(QStringLiteral("Xg")).toDouble(), 5, 1e-12);
    EXPECT_TRUE(activities[0].value(QStringLiteral("GG")).isValid());
    const QList<FieldValues> samples = out.rows.value(QStringLiteral("CHEMSTMAS"));
    ASSERT_EQ(samples.size(), 5);
    // With flow 1 and 10 minutes, each expected concentration is the sample's mass times 100: 0.05
    // gives 5 and 0.02 gives 2.
    const double expected[] = {5, 2, 5, 8};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(samples[i].value(QStringLiteral("X")).toDouble(), expected[i], 1e-12) << i;
    // The fifth sample links to key 42, which no activity has, so its entry stays empty but keeps
    // its place in the list.
    EXPECT_TRUE(samples[4].isEmpty());
    const QList<FieldValues> processes = out.rows.value(QStringLiteral("CHEMSTCHWYNIKI"));
    ASSERT_EQ(processes.size(), 1);
    EXPECT_NEAR(processes[0].value(QStringLiteral("Xg")).toDouble(), 2, 1e-12); // sqrt(4 · 1)
    EXPECT_EQ(out.position.value(QStringLiteral("X1Ch")).toString(), QStringLiteral("2,00"));
    EXPECT_FALSE(out.position.value(QStringLiteral("X2Ch")).isValid()); // cleared
}

// An empty flow clears that part's fields (null values), so no stale result stays standing.
TEST(ChemicalGeometricCalculationTest, StationaryPartWithoutFlowIsCleared)
{
    CalcRequest r = stationaryRequest();
    // A null flow, not a removed key, is what marks the stationary part as having no flow.
    r.position.insert(QStringLiteral("PrzeplywC"), QVariant());
    const CalcOutcome out = computeChemicalStationary(r);
    ASSERT_TRUE(out.ok());
    for (const char* f : {"Xg", "UXg", "KXg", "GG", "DG", "TeX"}) {
        ASSERT_TRUE(out.position.contains(QLatin1String(f))) << f;
        EXPECT_TRUE(out.position.value(QLatin1String(f)).isNull()) << f;
    }
    // Only the first four samples belong to activities; the fifth is already empty in the normal
    // case.
    for (const FieldValues& s : out.rows.value(QStringLiteral("CHEMSTMAS")).mid(0, 4))
        EXPECT_TRUE(s.value(QStringLiteral("X")).isNull());
}

TEST(ChemicalGeometricCalculationTest, InstrumentRowsReadTheirReadingsAsTyped)
{
    CalcRequest r;
    r.method.NiepewnoscAwProc = 10;
    r.method.WynikMiejsc = 1;
    r.method.NDS = 20;
    r.method.NDSCH = 40;
    r.method.PrzelicznikPPMnaMG = 2;
    r.rows[QStringLiteral("CHEMTOKWYNIKI")] = {
        {{QStringLiteral("NumerRec"), 1}, {QStringLiteral("CzasNarazenia"), 480}, {QStringLiteral("Stezenie"), QStringLiteral("2; 8")}}};
    r.rows[QStringLiteral("CHEMTOKCHWYNIKI")] = {
        {{QStringLiteral("NumerRec"), 1}, {QStringLiteral("CzasNarazenia"), 15}, {QStringLiteral("Stezenie"), QStringLiteral("5")}}};
    const CalcOutcome out = computeChemicalInstrument(r);
    ASSERT_TRUE(out.ok()) << out.error->message.toStdString();
    // Readings 2 and 8 have a geometric mean of 4, and 4 times the conversion factor 2 gives 8,
    // shown with the one result place.
    EXPECT_EQ(out.position.value(QStringLiteral("Xg")).toString(), QStringLiteral("8,0"));
    // The single short-term reading 5 times the conversion factor 2 gives 10.
    EXPECT_NEAR(out.rows.value(QStringLiteral("CHEMTOKCHWYNIKI"))[0].value(QStringLiteral("Xg")).toDouble(), 10, 1e-12);
    EXPECT_TRUE(out.rows.value(QStringLiteral("CHEMTOKCHWYNIKI"))[0].value(QStringLiteral("UXg")).isValid());

    // Readings that hold only spaces and semicolons contain no number, so the calculation refuses
    // and writes no position values at all.
    r.rows[QStringLiteral("CHEMTOKWYNIKI")][0].insert(QStringLiteral("Stezenie"), QStringLiteral(" ;; "));
    const CalcOutcome refused = computeChemicalInstrument(r);
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.position.isEmpty());
    EXPECT_EQ(refused.error->row, 1);
    EXPECT_EQ(refused.error->column, 3);
}

// The sample positions of a fresh database compute with the methods they were planned with.
TEST(ChemicalGeometricCalculationTest, SamplePositionsCompute)
{
    const struct {
        DomainDescription d;
        MethodSettings m;
        const char* Xg;
    } cases[] = {{chemicalStationaryDescription(), sampleStyreneMethod(), "poniżej"},
                 {chemicalInstrumentDescription(), sampleCarbonMonoxideMethod(), "poniżej"}};
    for (const auto& c : cases) {
        const QList<SamplePosition> samples = c.d.samplePositions();
        ASSERT_EQ(samples.size(), 1);
        CalcRequest r;
        r.method = c.m;
        r.position = samples[0].position;
        // Keys as the database would give them: 1-based places, which the samples' links name.
        for (auto it = samples[0].rows.cbegin(); it != samples[0].rows.cend(); ++it) {
            QList<FieldValues> rows = it.value();
            // Gives each row its 1-based place as its key, so the links inside the sample rows
            // resolve as they would in a fresh database.
            for (int i = 0; i < rows.size(); ++i)
                rows[i].insert(QStringLiteral("NumerRec"), i + 1);
            r.rows.insert(it.key(), rows);
        }
        const CalcOutcome out = c.d.calculate(r);
        ASSERT_TRUE(out.ok()) << c.d.code.toStdString() << ": " << out.error->message.toStdString();
        const QString Xg = out.position.value(QStringLiteral("Xg")).toString();
        EXPECT_FALSE(Xg.isEmpty());
        // A computed result must not be the below-limit text, even though one activity is below
        // the limit of quantification, which the single note expected below reports.
        EXPECT_FALSE(Xg.startsWith(QLatin1String(c.Xg))) << Xg.toStdString();
        EXPECT_FALSE(out.position.value(QStringLiteral("X2Ch")).toString().isEmpty());
        EXPECT_TRUE(out.position.value(QStringLiteral("GG")).isValid());
        EXPECT_EQ(out.notes.size(), 1) << "the sample has one activity below the limit of quantification";
    }
}

// The confidence limits are concentrations: the report shows them with the
// result's decimal places, not the multiple's.
TEST(ChemicalGeometricCalculationTest, ReportShowsConfidenceLimitsWithTheResultsDecimals)
{
    for (const DomainDescription& d : {chemicalStationaryDescription(), chemicalInstrumentDescription()}) {
        int found = 0;
        for (const ReportValue& v : d.reportTables.position)
            if (v.placeholder == QLatin1String("<GGWC>") || v.placeholder == QLatin1String("<DGWC>")) {
                // The count takes either placeholder, so two matches per domain are expected.
                ++found;
                EXPECT_EQ(v.format, ReportFormat::Value) << v.placeholder.toStdString();
            }
        EXPECT_EQ(found, 2) << d.code.toStdString();
    }
}
