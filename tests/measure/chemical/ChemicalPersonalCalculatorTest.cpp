#include "measure/chemical/ChemicalPersonalCalculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace tvx::measure::chemical;
using tvx::measure::CalcError;
using tvx::measure::MethodSettings;

namespace {

// A budget whose relative standard uncertainty is 0,1 for every sample:
// sqrt(0,06^2 + 0,08^2).
MethodSettings method()
{
    MethodSettings m;
    m.NiepewnoscBwProc = 6;
    m.NiepewnoscAwProc = 8;
    m.OblNiepRozsz = 1;
    m.WynikMiejsc = 2;
    m.KrotnoscMiejsc = 2;
    m.NDS = 100;
    m.NDSCH = 200;
    return m;
}

// Flow 1 dm3/min: a sample of `mg` over `minutes` has X = 1000 mg / minutes.
ChemicalPersonalInput input(QList<AirSample> nds, QList<AirSample> shortTerm = {})
{
    ChemicalPersonalInput in;
    in.method = method();
    in.PrzeplywC = 1.0;
    in.PrzeplywCh = 1.0;
    in.CzasPobRow = true;
    in.ndsSamples = std::move(nds);
    in.shortTermSamples = std::move(shortTerm);
    return in;
}

ChemicalPersonalResult computed(const ChemicalPersonalInput& in)
{
    const ChemicalPersonalOutcome outcome = computeChemicalPersonal(in);
    EXPECT_FALSE(outcome.error.has_value()) << outcome.error->message.toStdString();
    return outcome.result.value_or(ChemicalPersonalResult{});
}

CalcError refused(const ChemicalPersonalInput& in)
{
    const ChemicalPersonalOutcome outcome = computeChemicalPersonal(in);
    EXPECT_FALSE(outcome.result.has_value());
    return outcome.error.value_or(CalcError{});
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

} // namespace

// The 8-hour time-weighted average as the occupational-hygiene literature
// prints it: sum(C i T i) / 480 min, the unsampled time counting as zero.
// 120 mg/m3 for 2 h, 80 for 3 h and 40 for 3 h give 75; 50 for 2 h alone
// gives 12,5; 70 for 90 min and 30 for 150 min give 22,5.
TEST(ChemicalPersonalCalculatorTest, ShiftAverageFollowsThePublishedTimeWeightedAverage)
{
    const struct {
        QList<AirSample> samples;
        const char* Cw;
        double sumT;
        double KCw;
    } cases[] = {
        {{{120, 14.4}, {180, 14.4}, {180, 7.2}}, "75,00", 480, 0.75},
        {{{120, 6.0}}, "12,50", 120, 0.125},
        {{{90, 6.3}, {150, 4.5}}, "22,50", 240, 0.225},
    };
    for (const auto& c : cases) {
        const ChemicalPersonalResult r = computed(input(c.samples));
        EXPECT_EQ(r.Cw, QString::fromUtf8(c.Cw));
        ASSERT_TRUE(r.TeC.has_value());
        EXPECT_DOUBLE_EQ(*r.TeC, c.sumT);
        ASSERT_TRUE(r.KCw.has_value());
        EXPECT_NEAR(*r.KCw, c.KCw, 1e-12);
    }
}

// Each sample: X = 1000 m / (Q T) with the flow of its grid; u the relative
// budget; UCw = k sqrt(sum (T u X)^2) / 480. For 120 mg/m3 over 120 min and
// 80 and 40 over 180 min: sqrt(1440^2 + 1440^2 + 720^2) = 2160, UCw = 4,5 k.
TEST(ChemicalPersonalCalculatorTest, ConcentrationsAndUncertaintyOfTheShiftAverage)
{
    const struct {
        int mode;
        double UCw;
    } cases[] = {{1, 4.5}, {2, 9.0}, {3, 7.425}};
    for (const auto& c : cases) {
        ChemicalPersonalInput in = input({{120, 14.4}, {180, 14.4}, {180, 7.2}});
        in.method.OblNiepRozsz = c.mode;
        const ChemicalPersonalResult r = computed(in);
        ASSERT_EQ(r.ndsRows.size(), 3);
        const double X[] = {120, 80, 40};
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(r.ndsRows[i].X.has_value());
            EXPECT_NEAR(*r.ndsRows[i].X, X[i], 1e-9) << i;
            EXPECT_NEAR(r.ndsRows[i].u, 0.1, 1e-12) << i;
            EXPECT_FALSE(r.ndsRows[i].U.has_value()) << i;
        }
        EXPECT_NEAR(std::sqrt(r.sumU2), 2160, 1e-9);
        ASSERT_TRUE(r.UCw.has_value());
        EXPECT_NEAR(*r.UCw, c.UCw, 1e-9) << c.mode;
    }
}

// Half the flow doubles the concentration; the absolute components enter the
// budget as Bw/Q and Aw/m.
TEST(ChemicalPersonalCalculatorTest, FlowAndAbsoluteComponentsEnterTheBudget)
{
    ChemicalPersonalInput in = input({{100, 2.0}});
    in.PrzeplywC = 0.5;
    in.method.NiepewnoscBwJedn = 0.02; // 0,04 of 0,5 dm3/min
    in.method.NiepewnoscAwJedn = 0.1;  // 0,05 of 2 mg
    const ChemicalPersonalResult r = computed(in);
    EXPECT_NEAR(*r.ndsRows[0].X, 40.0, 1e-12);
    const double u = std::sqrt(0.06 * 0.06 + 0.04 * 0.04 + 0.08 * 0.08 + 0.05 * 0.05);
    EXPECT_NEAR(r.ndsRows[0].u, u, 1e-12);
    EXPECT_NEAR(*r.UCw, 100 * u * 40 / 480, 1e-12);
}

// A quantified mass of 0 (no limit of quantification set) gives X = 0; its
// uncertainty is the absolute component of the determination carried into
// mg/m3, 1000 Aw / (Q T), not the 0/0 of a relative budget.
TEST(ChemicalPersonalCalculatorTest, ZeroMassWithoutLimitOfQuantification)
{
    ChemicalPersonalInput in = input({{100, 2.0}, {100, 0.0}}, {{15, 0.0}});
    in.PrzeplywC = 0.5;
    in.method.NiepewnoscAwJedn = 0.1;
    const ChemicalPersonalResult r = computed(in);
    EXPECT_DOUBLE_EQ(*r.ndsRows[1].X, 0);
    EXPECT_FALSE(r.ndsRows[1].belowLoq);
    const double u0 = std::sqrt(0.06 * 0.06 + 0.08 * 0.08 + 0.05 * 0.05);
    EXPECT_NEAR(r.sumU2, std::pow(100 * u0 * 40, 2) + std::pow(100 * 2.0, 2), 1e-6);
    EXPECT_NEAR(*r.shortTermRows[0].U, 1000 * 0.1 / 15, 1e-12);
    EXPECT_FALSE(r.highest.has_value());
    EXPECT_EQ(r.Cw, "8,33");
}

// Sampling shorter than the exposure: Cw = (Te / 480) (sum X T / sum T) and
// UCw = Te k S / (sum T 480). 50 and 30 mg/m3 over 60 min each, 240 min of
// exposure: 20 mg/m3, S = sqrt(300^2 + 180^2).
TEST(ChemicalPersonalCalculatorTest, SamplingShorterThanExposureScalesTheSampledAverage)
{
    ChemicalPersonalInput in = input({{60, 3.0}, {60, 1.8}});
    in.CzasPobRow = false;
    in.CzasEksp = 240;
    const ChemicalPersonalResult r = computed(in);
    EXPECT_EQ(r.Cw, "20,00");
    EXPECT_NEAR(*r.UCw, 1.4577379737113254, 1e-12);
    EXPECT_DOUBLE_EQ(*r.TeC, 120);
}

TEST(ChemicalPersonalCalculatorTest, ExposureOfAWholeShiftSampledWholeGivesTheSameIndexEitherWay)
{
    const struct {
        int mode;
        double k;
    } cases[] = {{1, 1.0}, {2, 2.0}, {3, 1.65}};
    for (const auto& [mode, k] : cases) {
        ChemicalPersonalInput equal = input({{480, 12.0}});
        equal.method.OblNiepRozsz = mode;
        ChemicalPersonalInput shorter = equal;
        shorter.CzasPobRow = false;
        shorter.CzasEksp = 480;
        const ChemicalPersonalResult a = computed(equal);
        const ChemicalPersonalResult b = computed(shorter);
        EXPECT_EQ(a.Cw, "25,00");
        EXPECT_EQ(b.Cw, a.Cw);
        EXPECT_NEAR(*b.CwValue, *a.CwValue, 1e-12);
        EXPECT_NEAR(*b.UCw, *a.UCw, 1e-12);
        EXPECT_NEAR(*a.UCw, k * 0.1 * 25, 1e-12);
    }
}

// f = ((t + 273) 1013) / (p 293), 273 and not 273,15: exactly 1 at 20 °C and
// 1013 hPa; 1,04757... at 30 °C and 1000 hPa, multiplying every X.
TEST(ChemicalPersonalCalculatorTest, ConversionToReferenceConditions)
{
    const struct {
        bool convert;
        double temp;
        double pressure;
        double f;
    } cases[] = {
        {true, 20, 1013, 1.0},
        {true, 30, 1000, 303.0 * 1013 / (1000.0 * 293)},
        {true, -20, 990, 253.0 * 1013 / (990.0 * 293)},
        {false, 30, 1000, 1.0},
    };
    for (const auto& c : cases) {
        ChemicalPersonalInput in = input({{100, 2.0}}, {{15, 0.9}});
        in.PrzeliczajNaNorm = c.convert;
        in.Temp = c.temp;
        in.Cisn = c.pressure;
        const ChemicalPersonalResult r = computed(in);
        if (c.f == 1.0) {
            EXPECT_EQ(r.f, 1.0) << c.temp;
        }
        EXPECT_NEAR(r.f, c.f, 1e-14) << c.temp;
        EXPECT_NEAR(*r.ndsRows[0].X, 20 * c.f, 1e-12) << c.temp;
        EXPECT_NEAR(*r.shortTermRows[0].X, 60 * c.f, 1e-12) << c.temp;
    }
}

// Masses below the limit of quantification are replaced by it; when no taken
// sample was quantified the index reads "poniżej " and the note is given.
// LOQ 0,05 mg, flow 0,5 dm3/min, 240 min: 0,05 mg gives 0,41667 mg/m3.
TEST(ChemicalPersonalCalculatorTest, SamplesBelowTheLimitOfQuantification)
{
    const struct {
        QList<AirSample> samples;
        const char* Cw;
        bool note;
    } cases[] = {
        {{{240, 0.01}, {240, 0.02}}, "poniżej 0,42", true},
        {{{240, 0.01}, {240, 0.06}}, "0,46", true},
        {{{240, 0.06}, {240, 0.05}}, "0,46", false},
        // A row of zero time plays no part: neither its quantified mass nor
        // its mass below the limit counts.
        {{{0, 0.2}, {240, 0.01}, {240, 0.01}}, "poniżej 0,42", true},
        {{{0, 0.0}, {240, 0.06}, {240, 0.06}}, "0,50", false},
    };
    for (const auto& c : cases) {
        ChemicalPersonalInput in = input(c.samples);
        in.PrzeplywC = 0.5;
        in.method.GranicaOznaczalnosci = 0.05;
        const ChemicalPersonalOutcome outcome = computeChemicalPersonal(in);
        ASSERT_TRUE(outcome.ok()) << c.Cw;
        EXPECT_EQ(outcome.result->Cw, QString::fromUtf8(c.Cw));
        if (c.note) {
            EXPECT_EQ(outcome.notes, QStringList{QString::fromUtf8(
                                         "Dla wyników pomiaru poniżej granicy oznaczalności = 0,05mg , "
                                         "przyjęto w obliczeniach wskaźnika ekspozycji granicę "
                                         "oznaczalności.")})
                << c.Cw;
        } else {
            EXPECT_TRUE(outcome.notes.isEmpty()) << c.Cw;
        }
    }
}

// A mass equal to the limit, or less than 1e-9 mg below it, is quantified
// and used as it stands.
TEST(ChemicalPersonalCalculatorTest, LimitOfQuantificationTolerance)
{
    const struct {
        double mass;
        bool below;
        double used;
    } cases[] = {
        {0.05, false, 0.05}, {0.05 - 0.5e-9, false, 0.05 - 0.5e-9}, {0.05 - 2e-9, true, 0.05},
        {0.0, true, 0.05},   {0.05 + 1e-9, false, 0.05 + 1e-9},
    };
    for (const auto& c : cases) {
        ChemicalPersonalInput in = input({{100, c.mass}}, {{15, c.mass}});
        in.method.GranicaOznaczalnosci = 0.05;
        const ChemicalPersonalOutcome outcome = computeChemicalPersonal(in);
        ASSERT_TRUE(outcome.ok());
        for (const auto& row : {outcome.result->ndsRows[0], outcome.result->shortTermRows[0]}) {
            EXPECT_EQ(row.belowLoq, c.below) << c.mass;
            EXPECT_DOUBLE_EQ(row.mass, c.used) << c.mass;
        }
        EXPECT_EQ(outcome.result->Cw.startsWith(QString::fromUtf8("poniżej ")), c.below) << c.mass;
        EXPECT_EQ(outcome.result->CwChP.startsWith(QString::fromUtf8("poniżej ")), c.below) << c.mass;
        EXPECT_EQ(outcome.notes.size(), c.below ? 1 : 0) << c.mass;
    }
}

// The two highest short-term concentrations, by strict comparison: a value
// equal to the highest is second only when above the current second; a
// zero concentration is never ranked. X = 1000 m / 15 with the flow of 1.
TEST(ChemicalPersonalCalculatorTest, RankingOfShortTermSamples)
{
    const struct {
        QList<double> X; // 0 with time 0 below stands for a row not taken
        int highestRow;  // 0: none
        int secondRow;
        const char* CwChP;
        const char* CwChD;
    } cases[] = {
        {{30, 50, 40, 50, -1, 60}, 6, 2, "60,00", "50,00"},
        {{50, 40, 40}, 1, 2, "50,00", "40,00"},
        {{80, 80, 40}, 1, 2, "80,00", "80,00"},
        {{40, 80, 80}, 2, 3, "80,00", "80,00"},
        {{70}, 1, 0, "70,00", ""},
        {{0, 20}, 2, 0, "20,00", ""},
        {{-1, -1}, 0, 0, "", ""},
    };
    for (const auto& c : cases) {
        QList<AirSample> rows;
        for (const double x : c.X)
            rows.append(x < 0 ? AirSample{0, 0.3} : AirSample{15, x * 15 / 1000});
        const ChemicalPersonalResult r = computed(input({{480, 1.0}}, rows));
        EXPECT_EQ(r.highest ? r.highest->row : 0, c.highestRow) << c.CwChP;
        EXPECT_EQ(r.second ? r.second->row : 0, c.secondRow) << c.CwChP;
        EXPECT_EQ(r.CwChP, QString::fromUtf8(c.CwChP));
        EXPECT_EQ(r.CwChD, QString::fromUtf8(c.CwChD));
        EXPECT_EQ(r.UCwChP.has_value(), c.highestRow != 0);
        EXPECT_EQ(r.KCwChP.has_value(), c.highestRow != 0);
        EXPECT_EQ(r.UCwChD.has_value(), c.secondRow != 0);
        EXPECT_EQ(r.KCwChD.has_value(), c.secondRow != 0);
        for (int i = 0; i < c.X.size(); ++i)
            EXPECT_EQ(r.shortTermRows[i].X.has_value(), c.X[i] >= 0) << i;
    }
}

// U = k u X per short sample; the peaks carry their row's U; KCwChP = X / NDSCh.
TEST(ChemicalPersonalCalculatorTest, ShortTermUncertaintiesAndMultiples)
{
    const struct {
        int mode;
        double k;
    } cases[] = {{1, 1.0}, {2, 2.0}, {3, 1.65}};
    for (const auto& [mode, k] : cases) {
        ChemicalPersonalInput in = input({{480, 1.0}}, {{15, 1.2}, {15, 0.6}});
        in.method.OblNiepRozsz = mode;
        const ChemicalPersonalResult r = computed(in);
        EXPECT_NEAR(*r.shortTermRows[0].U, k * 0.1 * 80, 1e-12);
        EXPECT_NEAR(*r.shortTermRows[1].U, k * 0.1 * 40, 1e-12);
        EXPECT_NEAR(*r.UCwChP, k * 0.1 * 80, 1e-12);
        EXPECT_NEAR(*r.UCwChD, k * 0.1 * 40, 1e-12);
        EXPECT_NEAR(*r.KCwChP, 0.4, 1e-12);
        EXPECT_NEAR(*r.KCwChD, 0.2, 1e-12);
    }
}

// A short sample below the limit ranked first or second is printed "poniżej ".
TEST(ChemicalPersonalCalculatorTest, ShortTermPeakBelowTheLimitIsMarked)
{
    ChemicalPersonalInput in = input({{480, 1.0}}, {{15, 0.3}, {15, 0.9}});
    in.method.GranicaOznaczalnosci = 0.6; // the first sample is below: 0,6 mg -> 40 mg/m3
    const ChemicalPersonalOutcome outcome = computeChemicalPersonal(in);
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.result->CwChP, "60,00");
    EXPECT_EQ(outcome.result->CwChD, QString::fromUtf8("poniżej 40,00"));
    EXPECT_EQ(outcome.result->Cw, "2,08");
    EXPECT_EQ(outcome.notes.size(), 1);
}

TEST(ChemicalPersonalCalculatorTest, ZeroLimitsLeaveTheMultiplesEmpty)
{
    const struct {
        double nds;
        double ndsch;
    } cases[] = {{0, 200}, {100, 0}, {0, 0}};
    for (const auto& c : cases) {
        ChemicalPersonalInput in = input({{480, 12.0}}, {{15, 1.2}, {15, 0.6}});
        in.method.NDS = c.nds;
        in.method.NDSCH = c.ndsch;
        const ChemicalPersonalResult r = computed(in);
        EXPECT_EQ(r.KCw.has_value(), c.nds != 0);
        EXPECT_EQ(r.KCwChP.has_value(), c.ndsch != 0);
        EXPECT_EQ(r.KCwChD.has_value(), c.ndsch != 0);
        EXPECT_EQ(r.Cw, "25,00");
        EXPECT_EQ(r.CwChP, "80,00");
    }
}

// The laboratory's own estimate replaces the budget: k (x p / 100 + a).
TEST(ChemicalPersonalCalculatorTest, OwnLaboratoryUncertainty)
{
    const struct {
        bool ownTime; // CzasPobRow
        double UCw;
    } cases[] = {{true, 2 * (75 * 0.1 + 0.5)}, {false, 2 * (75 * 0.1 + 0.5)}};
    for (const auto& c : cases) {
        ChemicalPersonalInput in = input({{120, 14.4}, {180, 14.4}, {180, 7.2}}, {{15, 1.2}});
        in.method.NiepWlasnaLab = true;
        in.method.NiepWlasnaProc = 10;
        in.method.NiepWlasnaJedn = 0.5;
        in.method.NiepewnoscBwProc = -5; // the budget is not read
        in.method.OblNiepRozsz = 2;
        in.CzasPobRow = c.ownTime;
        in.CzasEksp = 480;
        const ChemicalPersonalResult r = computed(in);
        EXPECT_NEAR(*r.CwValue, 75, 1e-12);
        EXPECT_NEAR(*r.UCw, c.UCw, 1e-12);
        EXPECT_NEAR(*r.shortTermRows[0].U, 2 * (80 * 0.1 + 0.5), 1e-12);
        EXPECT_NEAR(*r.UCwChP, 2 * (80 * 0.1 + 0.5), 1e-12);
    }
}

// Rows of zero time are skipped in the sums, get no concentration and need
// no flow; when every NDS row has zero time the position's NDS results are
// cleared and the choice of sampling time is not needed.
TEST(ChemicalPersonalCalculatorTest, RowsOfZeroTimeAreSkipped)
{
    ChemicalPersonalInput in = input({{0, 0.0}, {240, 6.0}, {0, 3.0}}, {{0, 0.0}, {15, 0.6}});
    const ChemicalPersonalResult r = computed(in);
    EXPECT_FALSE(r.ndsRows[0].X.has_value());
    EXPECT_FALSE(r.ndsRows[2].X.has_value());
    EXPECT_FALSE(r.shortTermRows[0].X.has_value());
    EXPECT_FALSE(r.shortTermRows[0].U.has_value());
    EXPECT_DOUBLE_EQ(*r.TeC, 240);
    EXPECT_EQ(r.Cw, "12,50");

    ChemicalPersonalInput copied = input({{0, 0.0}, {0, 0.0}}, {{0, 0.0}});
    copied.PrzeplywC.reset();
    copied.PrzeplywCh.reset();
    copied.CzasPobRow.reset();
    copied.method.GranicaOznaczalnosci = 0.01;
    const ChemicalPersonalOutcome outcome = computeChemicalPersonal(copied);
    ASSERT_TRUE(outcome.ok());
    EXPECT_FALSE(outcome.result->TeC.has_value());
    EXPECT_TRUE(outcome.result->Cw.isEmpty());
    EXPECT_FALSE(outcome.result->UCw.has_value());
    EXPECT_FALSE(outcome.result->KCw.has_value());
    EXPECT_TRUE(outcome.result->CwChP.isEmpty());
    EXPECT_TRUE(outcome.notes.isEmpty()); // masses below the limit, but no sample taken
}

// A short sample over 15 min is warned about once per row, and computed.
TEST(ChemicalPersonalCalculatorTest, ShortSamplesLongerThanFifteenMinutesAreWarnedAbout)
{
    ChemicalPersonalInput in = input({{480, 1.0}}, {{15, 0.3}, {15.0000000005, 0.3}, {16, 0.32}, {30, 0.3}});
    const ChemicalPersonalOutcome outcome = computeChemicalPersonal(in);
    ASSERT_TRUE(outcome.ok());
    ASSERT_EQ(outcome.warnings.size(), 2);
    const int rows[] = {3, 4};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(
            outcome.warnings[i].message,
            QString::fromUtf8("Błąd danych. Czas pobierania próbki do oceny zgodności z NDSCh nie powinien "
                              "przekraczać 15 min."));
        EXPECT_EQ(outcome.warnings[i].row, rows[i]);
        EXPECT_EQ(outcome.warnings[i].table, "CHEMDICHWYNIKI");
    }
    EXPECT_NEAR(*outcome.result->shortTermRows[2].X, 20, 1e-12);
}

// Every refusal names what to mend, and nothing is computed: in particular a
// missing flow no longer leaves the rows before it half-written.
TEST(ChemicalPersonalCalculatorTest, RefusedInputs)
{
    const QString ndsRow =
        QString::fromUtf8("tabeli \"Ocena zgodności warunków pracy z NDS\" ! Popraw dane.");
    const QString shortRow =
        QString::fromUtf8("tabeli \"Ocena zgodności warunków pracy z NDSCh\" ! Popraw dane.");
    const struct {
        const char* what;
        std::function<void(ChemicalPersonalInput&)> change;
        QString message; // empty: only the field is checked
        const char* field;
        int column;
        int row;
        const char* table;
    } cases[] = {
        {"no NDS rows", [](ChemicalPersonalInput& in) { in.ndsSamples.clear(); },
         QString::fromUtf8("Wprowadź wyniki z badań przed wykonaniem obliczeń."), "", 0, 0, ""},
        {"missing NDS flow", [](ChemicalPersonalInput& in) { in.PrzeplywC.reset(); },
         QString::fromUtf8(
             "Błąd danych. Wprowadź przepływ powietrza w aspiratorze dla ceny zgodności warunków "
             "pracy z NDS."),
         "PrzeplywC", 0, 0, ""},
        {"missing short flow", [](ChemicalPersonalInput& in) { in.PrzeplywCh.reset(); },
         QString::fromUtf8(
             "Błąd danych. Wprowadź przepływ powietrza w aspiratorze dla ceny zgodności warunków "
             "pracy z NDSCh."),
         "PrzeplywCh", 0, 0, ""},
        {"zero flow", [](ChemicalPersonalInput& in) { in.PrzeplywC = 0.0; },
         QString::fromUtf8(
             "Błąd danych. Przepływ powietrza w aspiratorze dla oceny zgodności warunków pracy z "
             "NDS musi być większy od zera."),
         "PrzeplywC", 0, 0, ""},
        {"negative short flow", [](ChemicalPersonalInput& in) { in.PrzeplywCh = -0.5; }, QString(),
         "PrzeplywCh", 0, 0, ""},
        {"negative time", [](ChemicalPersonalInput& in) { in.ndsSamples[1].CzasPobierania = -60; },
         QString::fromUtf8("Błąd danych: kolumna 3, wiersz 2 ") + ndsRow, "CzasPobierania", 3, 2,
         "CHEMDIWYNIKI"},
        {"empty time", [](ChemicalPersonalInput& in) { in.ndsSamples[0].CzasPobierania = kNaN; },
         QString::fromUtf8("Błąd danych: kolumna 3, wiersz 1 ") + ndsRow, "CzasPobierania", 3, 1,
         "CHEMDIWYNIKI"},
        {"negative mass", [](ChemicalPersonalInput& in) { in.ndsSamples[1].masa = -0.1; },
         QString::fromUtf8("Błąd danych: kolumna 4, wiersz 2 ") + ndsRow, "MoC", 4, 2, "CHEMDIWYNIKI"},
        {"infinite short mass", [](ChemicalPersonalInput& in) { in.shortTermSamples[0].masa = kInf; },
         QString::fromUtf8("Błąd danych: kolumna 4, wiersz 1 ") + shortRow, "MoCh", 4, 1, "CHEMDICHWYNIKI"},
        {"infinite short time",
         [](ChemicalPersonalInput& in) { in.shortTermSamples[0].CzasPobierania = kInf; },
         QString::fromUtf8("Błąd danych: kolumna 3, wiersz 1 ") + shortRow, "CzasPobierania", 3, 1,
         "CHEMDICHWYNIKI"},
        {"mode 0", [](ChemicalPersonalInput& in) { in.method.OblNiepRozsz = 0; }, QString(), "OblNiepRozsz",
         0, 0, ""},
        {"mode 4", [](ChemicalPersonalInput& in) { in.method.OblNiepRozsz = 4; }, QString(), "OblNiepRozsz",
         0, 0, ""},
        {"negative LOQ", [](ChemicalPersonalInput& in) { in.method.GranicaOznaczalnosci = -0.01; }, QString(),
         "GranicaOznaczalnosci", 0, 0, ""},
        {"negative component", [](ChemicalPersonalInput& in) { in.method.NiepewnoscAwJedn = -0.01; },
         QString::fromUtf8(
             "Błąd danych metody badawczej: wartość \"niepewność oznaczenia [mg]\" nie może być "
             "ujemna. Popraw dane metody."),
         "NiepewnoscAwJedn", 0, 0, ""},
        {"NaN limit", [](ChemicalPersonalInput& in) { in.method.NDS = kNaN; }, QString(), "NDS", 0, 0, ""},
        {"pressure 0",
         [](ChemicalPersonalInput& in) {
             in.PrzeliczajNaNorm = true;
             in.Temp = 20;
             in.Cisn = 0.0;
         },
         QString(), "Cisn", 0, 0, ""},
        {"pressure missing",
         [](ChemicalPersonalInput& in) {
             in.PrzeliczajNaNorm = true;
             in.Temp = 20;
         },
         QString(), "Cisn", 0, 0, ""},
        {"temperature -273",
         [](ChemicalPersonalInput& in) {
             in.PrzeliczajNaNorm = true;
             in.Temp = -273;
             in.Cisn = 1013;
         },
         QString(), "Temp", 0, 0, ""},
        {"temperature missing",
         [](ChemicalPersonalInput& in) {
             in.PrzeliczajNaNorm = true;
             in.Cisn = 1013;
         },
         QString(), "Temp", 0, 0, ""},
        {"sampling time choice missing", [](ChemicalPersonalInput& in) { in.CzasPobRow.reset(); }, QString(),
         "CzasPobRow", 0, 0, ""},
        {"exposure time missing", [](ChemicalPersonalInput& in) { in.CzasPobRow = false; },
         QString::fromUtf8("Błąd danych. Wprowadź czas narażenia większy od zera [min]."), "CzasEksp", 0, 0,
         ""},
        {"exposure time 0",
         [](ChemicalPersonalInput& in) {
             in.CzasPobRow = false;
             in.CzasEksp = 0.0;
         },
         QString(), "CzasEksp", 0, 0, ""},
        {"out of range",
         [](ChemicalPersonalInput& in) {
             in.ndsSamples[0].masa = 1e306;
             in.PrzeplywC = 1e-6;
         },
         QString::fromUtf8("Wyniki obliczeń wykraczają poza zakres liczb. Sprawdź wprowadzone dane."), "", 0,
         0, ""},
        {"text too long", [](ChemicalPersonalInput& in) { in.method.WynikMiejsc = 40; }, QString(), "Cw", 0,
         0, ""},
    };
    for (const auto& c : cases) {
        ChemicalPersonalInput in = input({{240, 6.0}, {240, 3.0}}, {{15, 0.6}});
        ASSERT_TRUE(computeChemicalPersonal(in).ok());
        c.change(in);
        const CalcError e = refused(in);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(e.message, c.message) << c.what;
        }
        EXPECT_FALSE(e.message.isEmpty()) << c.what;
        EXPECT_EQ(e.field, QString::fromLatin1(c.field)) << c.what;
        EXPECT_EQ(e.column, c.column) << c.what;
        EXPECT_EQ(e.row, c.row) << c.what;
        EXPECT_EQ(e.table, QString::fromLatin1(c.table)) << c.what;
    }
}

TEST(ChemicalPersonalCalculatorTest, LimitOfQuantificationNoteUsesTheShortestNumber)
{
    EXPECT_EQ(belowLoqNote(0.001),
              QString::fromUtf8("Dla wyników pomiaru poniżej granicy oznaczalności = 0,001mg , "
                                "przyjęto w obliczeniach wskaźnika ekspozycji granicę "
                                "oznaczalności."));
    EXPECT_TRUE(belowLoqNote(2).contains(QString::fromUtf8("= 2mg ,")));
}
