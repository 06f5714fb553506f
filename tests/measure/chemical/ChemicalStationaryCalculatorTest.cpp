#include "measure/chemical/ChemicalStationaryCalculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tvx::measure::chemical;
using tvx::measure::CalcError;
using tvx::measure::MethodSettings;

namespace {

constexpr double kT2 = 12.706; // Student factor of two samples

// Determination 10 %, nothing else: a mean's relative uncertainty is
// sqrt((ln(10) s)^2 + 0,1^2), s the spread of its log10 concentrations.
// k = 1, NDS 10, NDSCh 20.
MethodSettings method()
{
    MethodSettings m;
    m.NiepewnoscAwProc = 10;
    m.OblNiepRozsz = 1;
    m.WynikMiejsc = 2;
    m.KrotnoscMiejsc = 2;
    m.NDS = 10;
    m.NDSCH = 20;
    return m;
}

// 10-minute samples at 1 dm3/min: a mass of m mg is X = 100 m mg/m3.
StationaryActivity activity(double minutes, QList<double> masses)
{
    StationaryActivity a;
    a.CzasNarazenia = minutes;
    for (double mg : masses)
        a.samples << StationarySample{10, mg};
    return a;
}

ChemicalStationaryInput input(QList<StationaryActivity> activities, QList<StationaryActivity> processes = {})
{
    ChemicalStationaryInput in;
    in.method = method();
    in.PrzeplywC = 1.0;
    in.PrzeplywCh = 1.0;
    in.activities = std::move(activities);
    in.processes = std::move(processes);
    return in;
}

ChemicalStationaryResult computed(const ChemicalStationaryInput& in, QStringList* notes = nullptr)
{
    const ChemicalStationaryOutcome outcome = computeChemicalStationary(in);
    EXPECT_FALSE(outcome.error) << outcome.error->message.toStdString();
    if (notes)
        *notes = outcome.notes;
    return outcome.result.value_or(ChemicalStationaryResult{});
}

CalcError refused(const ChemicalStationaryInput& in)
{
    const ChemicalStationaryOutcome outcome = computeChemicalStationary(in);
    EXPECT_FALSE(outcome.result);
    return outcome.error.value_or(CalcError{});
}

} // namespace

// Hand-computed: activity 1 (240 min) has samples of 2 and 8 mg/m3, mean 4
// with spread s = log10 2 and limits 4·2^±t; activity 2 (240 min) two samples of 5.
// Xgw = (4·240 + 5·240) / 480 = 4,5; GGw and DGw time-weighted alike;
// UXg = sqrt((u1·4·240)^2 + (u2·5·240)^2) / 480 with u1 = sqrt((ln 2)^2 + 0,1^2), u2 = 0,1.
TEST(ChemicalStationaryCalculatorTest, TimeWeightedGeometricMeansOfTwoActivities)
{
    const ChemicalStationaryResult r = computed(input({activity(240, {0.02, 0.08}), activity(240, {0.05, 0.05})}));
    EXPECT_EQ(r.Xg, QStringLiteral("4,50"));
    EXPECT_NEAR(*r.XgValue, 4.5, 1e-12);
    EXPECT_NEAR(*r.TeX, 480, 0);
    EXPECT_NEAR(*r.KXg, 0.45, 1e-12);
    EXPECT_NEAR(*r.GG, (4 * std::pow(2.0, kT2) + 5) / 2, 1e-6);
    EXPECT_NEAR(*r.DG, (4 / std::pow(2.0, kT2) + 5) / 2, 1e-12);
    const double u1 = std::sqrt(std::pow(std::log(2.0), 2) + 0.01);
    EXPECT_NEAR(*r.UXg, std::hypot(u1 * 4 * 240, 0.1 * 5 * 240) / 480, 1e-12);
    ASSERT_EQ(r.activities.size(), 2);
    EXPECT_NEAR(*r.activities[0].Xg, 4, 1e-12);
    EXPECT_NEAR(*r.activities[0].GG, 4 * std::pow(2.0, kT2), 1e-6);
    EXPECT_NEAR(*r.activities[1].DG, 5, 1e-12);
    ASSERT_EQ(r.activities[0].X.size(), 2);
    EXPECT_NEAR(*r.activities[0].X[0], 2, 1e-12);
    EXPECT_NEAR(*r.activities[0].X[1], 8, 1e-12);
    EXPECT_FALSE(r.X1Ch.size()); // no process
}

// The spread of an activity's samples adds ln(10) s, the relative standard
// uncertainty of a geometric mean, to the method's relative terms: two
// samples that nearly agree add almost nothing and equal samples nothing. The
// samples of 0,0006 and 0,00061 mg (12 min at 1 dm3/min, determination 6 %,
// calibration 5 %, k = 2) once gave 0,050 ± 2,017 mg/m3 from a spread factor
// divided by the concentration; hand-computed, U = 2 Xg sqrt((ln(61/60)/2)^2
// + 0,06^2 + 0,05^2).
TEST(ChemicalStationaryCalculatorTest, SpreadOfTheSamplesAddsTheRelativeUncertaintyOfTheGeometricMean)
{
    const struct {
        QList<double> masses;
        double Xg, UXg;
    } cases[] = {
        {{0.0006, 0.00061}, 0.0504149449, 0.0079190337},
        {{0.0006, 0.0006}, 0.05, 0.0078102497},
        {{0.0006, 0.0012}, 0.0707106781, 0.0502420647}, // spread ln(2)/2
        {{0.0006}, 0.05, 0.0078102497},                 // a single sample has no spread
    };
    for (const auto& c : cases) {
        StationaryActivity a;
        a.CzasNarazenia = 480;
        for (double mg : c.masses)
            a.samples << StationarySample{12, mg};
        ChemicalStationaryInput in = input({a});
        in.method.NiepewnoscAwProc = 6;
        in.method.NiepewnoscBwProc = 5;
        in.method.OblNiepRozsz = 2;
        const ChemicalStationaryResult r = computed(in);
        EXPECT_NEAR(*r.XgValue, c.Xg, 1e-10) << c.masses.size();
        EXPECT_NEAR(*r.UXg, c.UXg, 1e-10) << c.masses.size();
        EXPECT_LT(*r.UXg, *r.XgValue);
    }
}

// Activities summing to less than the shift contribute only their share; the
// rest of the shift counts as zero.
TEST(ChemicalStationaryCalculatorTest, ShorterExposureGivesItsShareOfTheShift)
{
    const struct {
        double minutes;
        const char* Xg;
    } cases[] = {{480, "5,00"}, {240, "2,50"}, {120, "1,25"}, {48, "0,50"}};
    for (const auto& c : cases) {
        const ChemicalStationaryResult r = computed(input({activity(c.minutes, {0.05, 0.05})}));
        EXPECT_EQ(r.Xg, QLatin1String(c.Xg)) << c.minutes;
        EXPECT_NEAR(*r.TeX, c.minutes, 0);
    }
}

// A single sample gives the activity's mean without an interval: its limits
// and the position's GGw and DGw stay empty rather than 1 mg/m3.
TEST(ChemicalStationaryCalculatorTest, SingleSampleActivityHasNoConfidenceLimits)
{
    const ChemicalStationaryResult r = computed(input({activity(240, {0.05}), activity(240, {0.02, 0.08})}));
    EXPECT_EQ(r.Xg, QStringLiteral("4,50"));
    EXPECT_FALSE(r.activities[0].GG);
    EXPECT_FALSE(r.activities[0].DG);
    EXPECT_TRUE(r.activities[1].GG);
    EXPECT_FALSE(r.GG);
    EXPECT_FALSE(r.DG);
}

// The volumes at 20 °C and 1013 hPa: f = (t + 273) 1013 / (p 293) scales the
// index and the short-term processes; an activity's mean and limits, like each
// sample's concentration, stay as sampled, so the mean an activity shows is
// the geometric mean of the samples listed under it.
TEST(ChemicalStationaryCalculatorTest, ReferenceConditionsScaleTheMeans)
{
    const struct {
        double t, p, f;
    } cases[] = {{20, 1013, 1.0}, {30, 1013, 303.0 / 293.0}, {20, 1000, 1013.0 / 1000.0}};
    for (const auto& c : cases) {
        ChemicalStationaryInput in = input({activity(480, {0.02, 0.08})}, {activity(15, {0.05, 0.05})});
        in.PrzeliczajNaNorm = true;
        in.Temp = c.t;
        in.Cisn = c.p;
        const ChemicalStationaryResult r = computed(in);
        EXPECT_NEAR(r.f, c.f, 1e-15);
        EXPECT_NEAR(*r.XgValue, 4 * c.f, 1e-12);
        EXPECT_NEAR(*r.activities[0].Xg, 4, 1e-12);
        EXPECT_NEAR(*r.activities[0].GG, 4 * std::pow(2.0, kT2), 1e-6);
        EXPECT_NEAR(*r.activities[0].DG, 4 / std::pow(2.0, kT2), 1e-12);
        EXPECT_NEAR(*r.activities[0].X[1], 8, 1e-12);
        EXPECT_NEAR(*r.GG, 4 * std::pow(2.0, kT2) * c.f, 1e-6);
        EXPECT_NEAR(*r.processes[0].Xg, 5 * c.f, 1e-12);
        EXPECT_NEAR(*r.UX1Ch, 0.1 * 5 * c.f, 1e-12);
    }
}

// A pressure of 0, below 0 or empty under the conversion is a data error
// naming the pressure, never a division by zero.
TEST(ChemicalStationaryCalculatorTest, PressureZeroOrEmptyIsRefused)
{
    for (const std::optional<double> p : {std::optional<double>(0.0), std::optional<double>(-3.0),
                                          std::optional<double>()}) {
        ChemicalStationaryInput in = input({activity(480, {0.05, 0.05})});
        in.PrzeliczajNaNorm = true;
        in.Temp = 20;
        in.Cisn = p;
        const CalcError e = refused(in);
        EXPECT_EQ(e.field, QStringLiteral("Cisn"));
        EXPECT_TRUE(e.message.startsWith(QStringLiteral("Błąd danych. Wprowadź ciśnienie")));
    }
}

// A part whose flow is empty is not computed: its results are cleared, never
// the 1 mg/m3 of log 0 and 0/0; the other part is computed.
TEST(ChemicalStationaryCalculatorTest, EmptyFlowClearsThatPart)
{
    ChemicalStationaryInput in = input({activity(480, {0.05, 0.05})}, {activity(15, {0.05, 0.03})});
    in.PrzeplywC.reset();
    ChemicalStationaryResult r = computed(in);
    EXPECT_TRUE(r.Xg.isEmpty());
    EXPECT_FALSE(r.XgValue || r.UXg || r.KXg || r.GG || r.DG || r.TeX);
    ASSERT_EQ(r.activities.size(), 1);
    EXPECT_FALSE(r.activities[0].Xg || r.activities[0].GG || r.activities[0].DG);
    ASSERT_EQ(r.activities[0].X.size(), 2);
    EXPECT_FALSE(r.activities[0].X[0]);
    EXPECT_EQ(r.X1Ch, QStringLiteral("3,87")); // sqrt(5·3)

    in = input({activity(480, {0.05, 0.05})}, {activity(15, {0.05, 0.03})});
    in.PrzeplywCh.reset();
    r = computed(in);
    EXPECT_EQ(r.Xg, QStringLiteral("5,00"));
    EXPECT_TRUE(r.X1Ch.isEmpty());
    EXPECT_FALSE(r.UX1Ch || r.KX1Ch || r.processes[0].Xg || r.processes[0].UXg);
}

// With a flow given, an activity without samples or without an exposure
// time, or a process without samples, is a data error naming its row.
TEST(ChemicalStationaryCalculatorTest, RowWithoutSamplesIsADataError)
{
    const QString nds = QStringLiteral("Błąd danych, tabela \"Ocena zgodności warunków pracy z NDS\": kolumna 3, wiersz ");
    const QString ndsCh =
        QStringLiteral("Błąd danych, tabela \"Ocena zgodności warunków pracy z NDSCh\": kolumna 3, wiersz ");
    StationaryActivity noTime = activity(0, {0.05});
    StationaryActivity emptyTime = activity(0, {0.05});
    emptyTime.CzasNarazenia.reset();
    const struct {
        ChemicalStationaryInput in;
        QString start;
        int row;
        const char* table;
    } cases[] = {
        {input({activity(240, {0.05}), activity(240, {})}), nds + QStringLiteral("2 !"), 2, "CHEMSTWYNIKI"},
        {input({noTime}), nds + QStringLiteral("1 !"), 1, "CHEMSTWYNIKI"},
        {input({activity(100, {0.05}), emptyTime}), nds + QStringLiteral("2 !"), 2, "CHEMSTWYNIKI"},
        {input({activity(100, {0.05})}, {activity(15, {0.05}), activity(15, {0.02}), activity(15, {})}),
         ndsCh + QStringLiteral("3 !"), 3, "CHEMSTCHWYNIKI"},
    };
    for (const auto& c : cases) {
        const CalcError e = refused(c.in);
        EXPECT_TRUE(e.message.startsWith(c.start)) << e.message.toStdString();
        EXPECT_EQ(e.row, c.row);
        EXPECT_EQ(e.table, QLatin1String(c.table));
    }
    // Without a flow the part is not computed, so its empty rows are no error.
    ChemicalStationaryInput noFlow = input({activity(240, {0.05, 0.05})}, {activity(15, {})});
    noFlow.PrzeplywCh.reset();
    EXPECT_FALSE(computeChemicalStationary(noFlow).error);
}

// A sample of zero time, of a negative or missing mass, or whose
// concentration is 0 (no limit of quantification) has no logarithm: a data
// error of its activity's row. A flow of 0 is refused.
TEST(ChemicalStationaryCalculatorTest, SampleWithoutLogarithmIsADataError)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const StationarySample bad : {StationarySample{0, 0.05}, StationarySample{10, -0.01},
                                       StationarySample{10, 0}, StationarySample{10, nan},
                                       StationarySample{nan, 0.05}}) {
        StationaryActivity a = activity(240, {0.05});
        a.samples << bad;
        const CalcError e = refused(input({activity(240, {0.05}), a}));
        EXPECT_EQ(e.row, 2);
        EXPECT_TRUE(e.message.contains(QStringLiteral("wiersz 2, próbka 2"))) << e.message.toStdString();
    }
    ChemicalStationaryInput in = input({activity(240, {0.05})});
    in.PrzeplywC = 0.0;
    EXPECT_EQ(refused(in).field, QStringLiteral("PrzeplywC"));
}

// The limit of quantification: a mass below it (by more than 1e-11 mg)
// counts as the limit and sets the note; with every sample below it the
// index reads "poniżej "; a mass at the limit is quantified.
TEST(ChemicalStationaryCalculatorTest, LimitOfQuantification)
{
    const struct {
        QList<double> masses;
        const char* Xg; // with LOQ 0,05 mg: a mass at the limit gives 5 mg/m3
        bool note;
    } cases[] = {
        {{0.05, 0.05}, "5,00", false},
        {{0.05 - 1e-12, 0.05}, "5,00", false},
        {{0.01, 0.05}, "5,00", true}, // the sample at the limit is quantified
        {{0.01, 0.2}, "10,00", true}, // one quantified sample: a plain number, the note still shown
        {{0.049, 0.0}, "poniżej 5,00", true},
    };
    for (const auto& c : cases) {
        ChemicalStationaryInput in = input({activity(480, c.masses)});
        in.method.GranicaOznaczalnosci = 0.05;
        QStringList notes;
        const ChemicalStationaryResult r = computed(in, &notes);
        EXPECT_EQ(r.Xg, QString::fromUtf8(c.Xg));
        EXPECT_EQ(!notes.isEmpty(), c.note);
    }
    ChemicalStationaryInput in = input({activity(480, {0.05, 0.05})}, {activity(15, {0.01, 0.02})});
    in.method.GranicaOznaczalnosci = 0.05;
    QStringList notes;
    const ChemicalStationaryResult r = computed(in, &notes);
    EXPECT_EQ(r.X1Ch, QStringLiteral("poniżej 5,00"));
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes.first(), QStringLiteral("Dla wyników pomiaru poniżej granicy oznaczalności = 0,05mg , przyjęto w "
                                            "obliczeniach wskaźnika ekspozycji granicę oznaczalności."));
}

// The two highest process means, strictly greater replacing; equal highest
// means give both places; one process leaves the second empty.
TEST(ChemicalStationaryCalculatorTest, TwoHighestProcessMeans)
{
    const struct {
        QList<double> means; // each process: two equal samples of mean m mg/m3
        const char* X1;
        const char* X2;
        int highest, second;
    } cases[] = {
        {{3, 5, 4}, "5,00", "4,00", 2, 3},
        {{5, 5, 1}, "5,00", "5,00", 1, 2},
        {{2}, "2,00", "", 1, 0},
        {{1, 2, 3, 4}, "4,00", "3,00", 4, 3},
    };
    for (const auto& c : cases) {
        QList<StationaryActivity> processes;
        for (double m : c.means)
            processes << activity(15, {m / 100, m / 100});
        const ChemicalStationaryResult r = computed(input({activity(480, {0.05, 0.05})}, processes));
        EXPECT_EQ(r.X1Ch, QLatin1String(c.X1));
        EXPECT_EQ(r.X2Ch, QLatin1String(c.X2));
        EXPECT_EQ(r.highestRow, c.highest);
        EXPECT_EQ(r.secondRow, c.second);
        EXPECT_NEAR(*r.KX1Ch, *r.processes[c.highest - 1].Xg / 20, 1e-12);
        EXPECT_EQ(r.UX2Ch.has_value(), c.second != 0);
    }
}

// The laboratory's own estimate replaces the budget: k (x p/100 + a); mode 3
// multiplies by 1,65.
TEST(ChemicalStationaryCalculatorTest, OwnEstimateAndCoverageFactor)
{
    ChemicalStationaryInput in = input({activity(480, {0.02, 0.08})}, {activity(15, {0.05, 0.05})});
    in.method.NiepWlasnaLab = true;
    in.method.NiepWlasnaProc = 20;
    in.method.NiepWlasnaJedn = 0.1;
    in.method.OblNiepRozsz = 3;
    const ChemicalStationaryResult r = computed(in);
    EXPECT_NEAR(*r.UXg, 1.65 * (4 * 0.2 + 0.1), 1e-12);
    EXPECT_NEAR(*r.UX1Ch, 1.65 * (5 * 0.2 + 0.1), 1e-12);
}

TEST(ChemicalStationaryCalculatorTest, NoActivityAndBadMethodAreRefused)
{
    EXPECT_EQ(refused(input({})).message, QStringLiteral("Wprowadź wyniki z badań przed wykonaniem obliczeń."));
    ChemicalStationaryInput in = input({activity(480, {0.05})});
    in.method.OblNiepRozsz = 0;
    EXPECT_EQ(refused(in).field, QStringLiteral("OblNiepRozsz"));
    in = input({activity(480, {0.05})});
    in.method.GranicaOznaczalnosci = -1;
    EXPECT_EQ(refused(in).field, QStringLiteral("GranicaOznaczalnosci"));
}

// The concentration a sample row stores on every post.
TEST(ChemicalStationaryCalculatorTest, SampleConcentrationOnPost)
{
    EXPECT_NEAR(*stationarySampleConcentration(0.3, 30, 0.2), 50, 1e-12);
    EXPECT_FALSE(stationarySampleConcentration(0.3, 30, std::nullopt));
    EXPECT_FALSE(stationarySampleConcentration(0.3, 30, 0.0));
    EXPECT_FALSE(stationarySampleConcentration(0.3, 0, 0.2));
}
