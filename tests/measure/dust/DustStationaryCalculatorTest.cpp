#include "measure/dust/DustStationaryCalculator.h"
#include "measure/dust/DustStationaryCalculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace tvx::measure::dust;
using tvx::measure::CalcError;
using tvx::measure::MethodSettings;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Sampling 5 % (relative) only, k = 2, limit of quantification 0,1 mg.
MethodSettings method()
{
    MethodSettings m;
    m.NiepewnoscBwProc = 5;
    m.OblNiepRozsz = 2;
    m.WynikMiejsc = 2;
    m.KrotnoscMiejsc = 2;
    m.GranicaOznaczalnosci = 0.1;
    return m;
}

// At 10 dm3/min over 100 min (1 m3) a filter's gain in mg is its concentration in mg/m3.
FilterSample gain(double mg)
{
    return {100, 12.0, 12.0 + mg};
}

DustActivity activity(double minutes, QList<FilterSample> total, std::optional<double> respirableMinutes = {},
                      QList<FilterSample> respirable = {})
{
    return {{minutes, std::move(total)}, {respirableMinutes, std::move(respirable)}};
}

DustStationaryInput input(QList<DustActivity> activities)
{
    DustStationaryInput in;
    in.method = method();
    in.PrzeplywC = 10.0;
    in.NDSC = 4.0;
    in.NDSR = 1.0;
    in.activities = std::move(activities);
    return in;
}

DustStationaryInput with(DustStationaryInput in, const std::function<void(DustStationaryInput&)>& change)
{
    change(in);
    return in;
}

DustStationaryResult computed(const DustStationaryInput& in)
{
    const DustStationaryOutcome o = computeDustStationary(in);
    EXPECT_FALSE(o.error.has_value()) << (o.error ? o.error->message.toStdString() : std::string());
    return o.result.value_or(DustStationaryResult{});
}

// The samples 2 and 8 mg/m3: L = log10 4, s = log10 2 (sqrt of 2 (log10 2)^2 / (2 x 1)), t = 12,706.
const double kL = std::log10(4.0);
const double kS = std::log10(2.0);
const double kGG = std::pow(10.0, kL + 12.706 * kS);
const double kDG = std::pow(10.0, kL - 12.706 * kS);
// u = sqrt((ln(10) s)^2 + 0,05^2): the spread of the samples as the relative
// standard uncertainty of their geometric mean, ln(10) log10 2 = ln 2.
const double kU = std::sqrt(std::pow(std::log(2.0), 2) + 0.0025);

} // namespace

TEST(DustStationaryCalculator, GeometricMeanWithItsStudentLimitsAsComputedByHand)
{
    const DustStationaryResult r = computed(input({activity(480, {gain(2), gain(8)})}));
    ASSERT_EQ(r.total.activities.size(), 1);
    const DustActivityResult& a = r.total.activities[0];
    EXPECT_NEAR(*a.Xg, 4.0, 1e-12);
    EXPECT_NEAR(*a.GG, kGG, 1e-9);
    EXPECT_NEAR(*a.DG, kDG, 1e-12);
    EXPECT_NEAR(*a.X[0], 2.0, 1e-12);
    EXPECT_NEAR(*a.X[1], 8.0, 1e-12);
    EXPECT_NEAR(*r.total.XgValue, 4.0, 1e-12);
    EXPECT_EQ(r.total.Xg, QStringLiteral("4,00"));
    EXPECT_NEAR(*r.total.UXg, 2 * kU * 4.0, 1e-12);
    EXPECT_NEAR(*r.total.KXg, 1.0, 1e-12);
    EXPECT_NEAR(*r.total.GG, kGG, 1e-9);
    EXPECT_NEAR(*r.total.DG, kDG, 1e-12);
    EXPECT_NEAR(*r.total.Te, 480, 1e-12);
}

// Activities of 240 min (mean 4) and 120 min (a single sample of 3): Xgw =
// (4 x 240 + 3 x 120) / 480; the single sample has no interval, so neither has the position.
TEST(DustStationaryCalculator, ShorterActivitiesContributeTheirShareAndASingleSampleHasNoInterval)
{
    const DustStationaryResult r =
        computed(input({activity(240, {gain(2), gain(8)}), activity(120, {gain(3)})}));
    EXPECT_NEAR(*r.total.XgValue, 2.75, 1e-12);
    EXPECT_NEAR(*r.total.Te, 360, 1e-12);
    EXPECT_FALSE(r.total.activities[1].GG.has_value());
    EXPECT_FALSE(r.total.activities[1].DG.has_value());
    EXPECT_FALSE(r.total.GG.has_value());
    EXPECT_FALSE(r.total.DG.has_value());
    // One sample has no spread, so u = 0,05; S = sqrt((kU 4 240)^2 + (0,05 3 120)^2) / 480.
    const double S = std::sqrt(std::pow(kU * 4 * 240, 2) + std::pow(0.05 * 3 * 120, 2)) / 480;
    EXPECT_NEAR(*r.total.UXg, 2 * S, 1e-12);
}

TEST(DustStationaryCalculator, BothFractionsAreComputedEachWithItsOwnFlowAndLimit)
{
    DustStationaryInput in = input({activity(480, {gain(2), gain(8)}, 240, {gain(1), gain(4)})});
    in.PrzeplywR = 10.0;
    const DustStationaryResult r = computed(in);
    EXPECT_NEAR(*r.respirable.XgValue, 2.0 * 240 / 480, 1e-12);
    EXPECT_NEAR(*r.respirable.KXg, 1.0, 1e-12);
    EXPECT_NEAR(*r.respirable.Te, 240, 1e-12);
    EXPECT_NEAR(*r.total.XgValue, 4.0, 1e-12);
}

TEST(DustStationaryCalculator, WithoutRespirableSamplingItsResultsAreEmpty)
{
    const DustStationaryResult r = computed(input({activity(480, {gain(2), gain(8)})}));
    EXPECT_TRUE(r.respirable.Xg.isEmpty());
    EXPECT_FALSE(r.respirable.XgValue.has_value());
    EXPECT_FALSE(r.respirable.Te.has_value());
    ASSERT_EQ(r.respirable.activities.size(), 1);
    EXPECT_FALSE(r.respirable.activities[0].Xg.has_value());
}

// A filter that gained less than the limit, and one that lost mass, both count as 0,1 mg.
TEST(DustStationaryCalculator, FiltersBelowTheLimitCountAsTheLimit)
{
    const DustStationaryOutcome o = computeDustStationary(input({activity(480, {gain(0.05), gain(-0.01)})}));
    ASSERT_TRUE(o.ok());
    EXPECT_NEAR(*o.result->total.activities[0].X[1], 0.1, 1e-12);
    EXPECT_EQ(o.result->total.Xg, QStringLiteral("poniżej 0,10"));
    ASSERT_EQ(o.notes.size(), 1);
    EXPECT_TRUE(
        o.notes.first().startsWith(QStringLiteral("Dla wyników pomiaru poniżej granicy oznaczalności")));
}

struct StationaryRefusal {
    const char* name;
    DustStationaryInput in;
    const char* messageStart;
    const char* field;
    int column;
    int row;
};

class DustStationaryRefusalTest : public ::testing::TestWithParam<StationaryRefusal> {};

TEST_P(DustStationaryRefusalTest, RefusedWithItsMessageAndRow)
{
    const StationaryRefusal& c = GetParam();
    const DustStationaryOutcome o = computeDustStationary(c.in);
    ASSERT_FALSE(o.ok());
    EXPECT_TRUE(o.error->message.startsWith(QString::fromUtf8(c.messageStart)))
        << o.error->message.toStdString();
    EXPECT_EQ(o.error->field, QLatin1String(c.field));
    EXPECT_EQ(o.error->column, c.column);
    EXPECT_EQ(o.error->row, c.row);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DustStationaryRefusalTest,
    ::testing::Values(
        StationaryRefusal{"noActivity", input({}), "Wprowadź wyniki z badań przed wykonaniem obliczeń.", "",
                          0, 0},
        // A flow of 0 with samples is a missing flow, never a concentration of 0.
        StationaryRefusal{
            "totalFlowZero",
            with(input({activity(480, {gain(2)})}), [](DustStationaryInput& in) { in.PrzeplywC = 0.0; }),
            "Błąd danych. Wprowadź przepływ powietrza w aspiratorze dla pyłu całkowitego.", "PrzeplywC", 0,
            0},
        StationaryRefusal{"respirableSamplesWithoutFlow", input({activity(480, {gain(2)}, 240, {gain(1)})}),
                          "Błąd danych. Wprowadź przepływ powietrza w aspiratorze dla pyłu respirabilnego.",
                          "PrzeplywR", 0, 0},
        StationaryRefusal{"activityWithoutRespirableSamples",
                          with(input({activity(480, {gain(2)}, 240, {gain(1)}), activity(60, {gain(2)})}),
                               [](DustStationaryInput& in) { in.PrzeplywR = 10.0; }),
                          "Błąd danych, tabela \"Oznaczenie pyłu respirabilnego\": kolumna 3, wiersz 2 !",
                          "CzasNarazeniaR", 6, 2},
        StationaryRefusal{"exposureTimeZero", input({activity(0, {gain(2)})}),
                          "Błąd danych, tabela \"Oznaczenie pyłu całkowitego\": kolumna 3, wiersz 1 !",
                          "CzasNarazeniaC", 2, 1},
        // Without a limit of quantification a filter that gained nothing is refused.
        StationaryRefusal{"noGainWithoutLimit",
                          with(input({activity(480, {gain(2), gain(0)})}),
                               [](DustStationaryInput& in) { in.method.GranicaOznaczalnosci = 0; }),
                          "Błąd danych, tabela \"Oznaczenie pyłu całkowitego\": wiersz 1, próbka 2 !",
                          "CzasNarazeniaC", 2, 1},
        StationaryRefusal{"sampleTimeZero", input({activity(480, {{0, 12.0, 14.0}})}),
                          "Błąd danych, tabela \"Oznaczenie pyłu całkowitego\": wiersz 1, próbka 1 !",
                          "CzasNarazeniaC", 2, 1},
        StationaryRefusal{"massMissing", input({activity(480, {{100, kNaN, 14.0}})}),
                          "Błąd danych, tabela \"Oznaczenie pyłu całkowitego\": wiersz 1, próbka 1 !",
                          "CzasNarazeniaC", 2, 1}),
    [](const ::testing::TestParamInfo<StationaryRefusal>& i) { return std::string(i.param.name); });

// What a sample row stores on post: never a concentration from no flow or no gain.
TEST(DustStationaryCalculator, SampleConcentrationOnPost)
{
    EXPECT_NEAR(*stationaryFilterConcentration({100, 12.0, 14.0}, 10.0), 2.0, 1e-12);
    EXPECT_FALSE(stationaryFilterConcentration({100, 12.0, 14.0}, std::nullopt).has_value());
    EXPECT_FALSE(stationaryFilterConcentration({100, 12.0, 14.0}, 0.0).has_value());
    EXPECT_FALSE(stationaryFilterConcentration({0, 12.0, 14.0}, 10.0).has_value());
    EXPECT_FALSE(stationaryFilterConcentration({100, 14.0, 12.0}, 10.0).has_value());
}

// The mapping ties each sample to its activity by NrPylStWyniki and writes back every sample's X.
TEST(DustStationaryCalculation, SamplesFollowTheirActivityByKey)
{
    using tvx::measure::FieldValues;
    tvx::measure::CalcRequest request;
    request.method = method();
    request.position = {{QStringLiteral("PrzeplywC"), 10.0}, {QStringLiteral("NDSC"), 4.0}};
    request.rows.insert(
        QStringLiteral("PYLSTWYNIKI"),
        {FieldValues{{QStringLiteral("NumerRec"), 7}, {QStringLiteral("CzasNarazeniaC"), 240.0}},
         FieldValues{{QStringLiteral("NumerRec"), 9}, {QStringLiteral("CzasNarazeniaC"), 120.0}}});
    const auto sample = [](int owner, double mk) {
        return FieldValues{{QStringLiteral("NrPylStWyniki"), owner},
                           {QStringLiteral("CzasPob"), 100.0},
                           {QStringLiteral("Mo"), 12.0},
                           {QStringLiteral("Mk"), 12.0 + mk}};
    };
    request.rows.insert(QStringLiteral("PYLSTCMAS"), {sample(9, 3), sample(7, 2), sample(7, 8)});
    const tvx::measure::CalcOutcome out = computeDustStationary(request);
    ASSERT_TRUE(out.ok()) << out.error->message.toStdString();
    EXPECT_NEAR(out.position.value(QStringLiteral("XgC"))
                    .toString()
                    .replace(QLatin1Char(','), QLatin1Char('.'))
                    .toDouble(),
                2.75, 1e-12);
    const QList<FieldValues> samples = out.rows.value(QStringLiteral("PYLSTCMAS"));
    ASSERT_EQ(samples.size(), 3);
    EXPECT_NEAR(samples[0].value(QStringLiteral("X")).toDouble(), 3.0, 1e-12);
    EXPECT_NEAR(samples[2].value(QStringLiteral("X")).toDouble(), 8.0, 1e-12);
    const QList<FieldValues> activities = out.rows.value(QStringLiteral("PYLSTWYNIKI"));
    EXPECT_NEAR(activities[0].value(QStringLiteral("XgC")).toDouble(), 4.0, 1e-12);
    EXPECT_TRUE(activities[1].value(QStringLiteral("GGC")).isNull());
    EXPECT_TRUE(out.position.value(QStringLiteral("XgR")).isNull());
}
