// Hand-arm vibration: a hv = sqrt(a hwx^2 + a hwy^2 + a hwz^2) and
// A(8) = sqrt(1/T0 sum a hv,i^2 T i), the formulas of ISO 5349-1 as Directive
// 2002/44/EC (annex, part A) and the UK Control of Vibration at Work
// Regulations 2005 (schedule 1) state them; the action and limit values match
// the HSE exposure points system (2,5 m/s2 A(8) = 100 points, 5 m/s2 A(8) =
// 400 points). Expected values are computed by hand from those formulas.
#include "measure/vibration/HandArmCalculator.h"

#include <gtest/gtest.h>

using namespace tvx::measure::vibration;
using tvx::measure::CalcError;
using tvx::measure::MethodSettings;

namespace {

HandArmTask task(const char* minutes, const char* x, const char* y, const char* z, const char* x2 = "",
                 const char* y2 = "", const char* z2 = "")
{
    const auto s = [](const char* t) { return QString::fromUtf8(t); };
    return {s(minutes), s(x), s(y), s(z), s(x2), s(y2), s(z2)};
}

HandArmInput input(QList<HandArmTask> rows, MethodSettings m = {})
{
    HandArmInput in;
    in.method = m;
    in.rows = std::move(rows);
    return in;
}

HandArmResult computed(const HandArmInput& in)
{
    const HandArmOutcome o = computeHandArm(in);
    EXPECT_TRUE(o.ok()) << (o.error ? o.error->message.toStdString() : std::string());
    return o.result.value_or(HandArmResult{});
}

CalcError refused(const HandArmInput& in)
{
    const HandArmOutcome o = computeHandArm(in);
    EXPECT_FALSE(o.ok());
    return o.error.value_or(CalcError{});
}

} // namespace

TEST(HandArmCalculator, VectorSumAndDailyExposureOverTasks)
{
    const struct {
        const char* name;
        QList<HandArmTask> rows;
        double a8;
        double te;
    } cases[] = {
        // a hv = sqrt(2^2 + 2^2 + 1^2) = 3 for the whole day.
        {"one task all day", {task("480", "2", "2", "1")}, 3.0, 480},
        // The exposure action value: 2,5 m/s2 for 8 hours is 2,5 m/s2 A(8) (100 exposure points).
        {"action value", {task("480", "1,5", "2", "0")}, 2.5, 480},
        // The exposure limit value: a hv 10 for 2 hours is 5 m/s2 A(8) (400 exposure points).
        {"limit value", {task("120", "6", "8", "0")}, 5.0, 120},
        // Two tools: a hv 4 for 2 h (partial 2,0) and 6 for 1 h (partial 2,12): A(8) = sqrt(2^2 + 2,12^2) = 2,92.
        {"two tools", {task("120", "2,4", "3,2", "0"), task("60", "2", "4", "4")}, std::sqrt(8.5), 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HandArmResult r = computed(input(c.rows));
        ASSERT_TRUE(r.first.A8h.has_value());
        EXPECT_NEAR(*r.first.A8h, c.a8, 1e-12);
        EXPECT_NEAR(*r.first.KA8h, c.a8 / 2.8, 1e-12);
        EXPECT_NEAR(*r.first.Te, c.te, 1e-12);
    }
    const HandArmResult tools = computed(input({task("120", "2,4", "3,2", "0"), task("60", "2", "4", "4")}));
    EXPECT_NEAR(*tools.first.rows[0].Av, 4.0, 1e-12);
    EXPECT_NEAR(*tools.first.rows[0].UdzAv, 2.0, 1e-12);
    EXPECT_NEAR(*tools.first.rows[1].UdzAv, 6 * std::sqrt(60.0 / 480.0), 1e-12);
}

TEST(HandArmCalculator, ShortTaskGivesA30minAndTheSecondHandStaysEmptyWithoutReadings)
{
    const HandArmResult r = computed(input({task("460", "2", "2", "1"), task("20", "4,8", "6,4", "0")}));
    ASSERT_TRUE(r.first.A30m && r.first.KA30m);
    EXPECT_NEAR(*r.first.A30m, 8.0, 1e-12);
    EXPECT_NEAR(*r.first.KA30m, 8.0 / 11.2, 1e-12);
    EXPECT_FALSE(r.second.Te || r.second.A8h || r.second.UA8h || r.second.KA8h || r.second.A30m || r.second.UA30m ||
                 r.second.KA30m);
    for (const HandTaskResult& t : r.second.rows)
        EXPECT_FALSE(t.AxSr || t.AySr || t.AzSr || t.Av || t.UdzAv);
    const HandArmResult whole = computed(input({task("480", "2", "2", "1")}));
    EXPECT_FALSE(whole.first.A30m || whole.first.UA30m || whole.first.KA30m);
}

TEST(HandArmCalculator, SecondHandFromTheRowsThatHaveIt)
{
    const HandArmResult r =
        computed(input({task("240", "2", "2", "1"), task("120", "2", "2", "1", "4", "4", "2"), task("20", "1", "1", "1")}));
    ASSERT_TRUE(r.second.A8h);
    EXPECT_NEAR(*r.second.A8h, 6 * std::sqrt(120.0 / 480.0), 1e-12);
    EXPECT_NEAR(*r.second.Te, 120, 1e-12);
    EXPECT_FALSE(r.second.rows[0].Av.has_value());
    EXPECT_NEAR(*r.second.rows[1].Av, 6.0, 1e-12);
    EXPECT_FALSE(r.second.A30m.has_value()); // its short task has no readings of this hand
    EXPECT_NEAR(*r.first.Te, 380, 1e-12);
}

TEST(HandArmCalculator, UncertaintyFromTheMethodBudget)
{
    MethodSettings m;
    m.NiepewnoscBwJedn = 0.1;
    m.OblNiepRozsz = 2;
    // One task all day, one reading per axis: u(a hv) = sqrt(sum a j^2 0,1^2) / a hv = 0,1; c = 1.
    const HandArmResult r = computed(input({task("480", "2", "2", "1")}, m));
    EXPECT_NEAR(*r.first.UA8h, 0.2, 1e-12);
    // A(30min) takes the uncertainty of its task's a hv.
    const HandArmResult s = computed(input({task("460", "2", "2", "1"), task("20", "4,8", "6,4", "0")}, m));
    EXPECT_NEAR(*s.first.UA30m, 0.2, 1e-12);
    m.NiepWlasnaLab = true;
    m.NiepWlasnaProc = 10;
    m.NiepWlasnaJedn = 0.05;
    const HandArmResult own = computed(input({task("480", "2", "2", "1")}, m));
    EXPECT_NEAR(*own.first.UA8h, (0.3 + 0.05) * 2, 1e-12);
}

TEST(HandArmCalculator, EverySecondHandRowIsValidatedNotOnlyWhenTheFirstRowHasOne)
{
    // The first row has no second-hand readings; the bad item in a later row still stops the computation.
    const CalcError e = refused(input({task("240", "2", "2", "1"), task("120", "2", "2", "1", "1,,2", "1", "1")}));
    EXPECT_EQ(e.message, QStringLiteral("Błąd danych: kolumna 4, wiersz 2, tabela ręka druga ! Popraw dane."));
    EXPECT_EQ(e.column, 4);
    EXPECT_EQ(e.row, 2);
    const CalcError z = refused(input({task("240", "2", "2", "1", "1", "1", "1"), task("120", "2", "2", "1", "", "", "x")}));
    EXPECT_EQ(z.message, QStringLiteral("Błąd danych: kolumna 6, wiersz 2, tabela ręka druga ! Popraw dane."));
}

TEST(HandArmCalculator, FirstHandErrors)
{
    EXPECT_EQ(refused(input({task("480", "2", "2;;", "1,,")})).message,
              QStringLiteral("Błąd danych: kolumna 6, wiersz 1, tabela ręka pierwsza ! Popraw dane."));
    EXPECT_EQ(refused(input({task("480", "2", "2", "1"), task("", "2", "2", "1")})).message,
              QStringLiteral("Błąd danych: kolumna 3, wiersz 2, tabela ręka pierwsza ! Popraw dane."));
    EXPECT_EQ(refused(input({task("0", "2", "2", "1")})).column, 3);
    EXPECT_EQ(refused(input({task("480", "0", "0", "0")})).field, QStringLiteral("AxRp"));
}
