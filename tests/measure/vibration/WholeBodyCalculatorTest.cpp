// Whole-body vibration, A j(8) = k j sqrt(1/T0 sum a j,i^2 T i) with k = 1,4
// for x and y and 1 for z, A(8) the largest axis: the formula of ISO 2631-1
// as Directive 2002/44/EC (annex, part B) and the UK Control of Vibration at
// Work Regulations 2005 (schedule 2) state it, and as the HSE whole-body
// vibration calculator applies it (a partial exposure per task and axis, the
// axis exposure their root sum of squares). Expected values are computed by
// hand from that formula.
#include "measure/vibration/WholeBodyCalculator.h"

#include <gtest/gtest.h>

using namespace tvx::measure::vibration;
using tvx::measure::CalcError;
using tvx::measure::MethodSettings;

namespace {

WholeBodyInput input(QList<WholeBodyTask> rows, MethodSettings m = {})
{
    WholeBodyInput in;
    in.method = m;
    in.rows = std::move(rows);
    return in;
}

WholeBodyTask task(const char* minutes, const char* x, const char* y, const char* z)
{
    return {QString::fromUtf8(minutes), QString::fromUtf8(x), QString::fromUtf8(y), QString::fromUtf8(z)};
}

WholeBodyResult computed(const WholeBodyInput& in)
{
    const WholeBodyOutcome o = computeWholeBody(in);
    EXPECT_TRUE(o.ok()) << (o.error ? o.error->message.toStdString() : std::string());
    return o.result.value_or(WholeBodyResult{});
}

CalcError refused(const WholeBodyInput& in)
{
    const WholeBodyOutcome o = computeWholeBody(in);
    EXPECT_FALSE(o.ok());
    return o.error.value_or(CalcError{});
}

struct ExposureCase {
    const char* name;
    QList<WholeBodyTask> rows;
    double x, y, z;   // A j(8), m/s2
    char dominant;
    double te;        // minutes
};

} // namespace

TEST(WholeBodyCalculator, DailyExposurePerAxisAndTheDominantAxis)
{
    const ExposureCase cases[] = {
        // One task for the whole day: A x(8) = 1,4 * 0,5, A y(8) = 1,4 * 0,3, A z(8) = 0,6.
        {"whole day", {task("480", "0,5", "0,3", "0,6")}, 0.70, 0.42, 0.60, 'x', 480},
        // Half a day: A(8) = a w sqrt(240/480).
        {"half day", {task("240", "0,5", "0,2", "1,0")}, 1.4 * 0.5 * std::sqrt(0.5), 1.4 * 0.2 * std::sqrt(0.5),
         std::sqrt(0.5), 'z', 240},
        // Two operations: A z(8) = sqrt((0,5^2 * 360 + 0,8^2 * 120) / 480) = sqrt(0,3475).
        {"two operations",
         {task("360", "0,1", "0,1", "0,5"), task("120", "0,1", "0,1", "0,8")},
         0.14,
         0.14,
         std::sqrt(0.3475),
         'z',
         480},
        // The rms of the readings and the mean of the durations: a x = sqrt((0,3^2 + 0,4^2) / 2).
        {"readings and durations averaged",
         {task("470 490", "0,3 0,4", "0,1", "0,2")},
         1.4 * std::sqrt(0.125),
         0.14,
         0.2,
         'x',
         480},
        // Ties: A x(8) = A z(8) gives x; A y(8) = A z(8) above A x(8) gives y.
        {"x before z", {task("480", "0,5", "0,1", "0,7")}, 0.70, 0.14, 0.70, 'x', 480},
        {"y before z", {task("480", "0,4", "0,5", "0,7")}, 0.56, 0.70, 0.70, 'y', 480},
    };
    for (const ExposureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const WholeBodyResult r = computed(input(c.rows));
        EXPECT_NEAR(r.x.value, c.x, 1e-12);
        EXPECT_NEAR(r.y.value, c.y, 1e-12);
        EXPECT_NEAR(r.z.value, c.z, 1e-12);
        EXPECT_EQ(r.dominant, c.dominant);
        const double dominant = c.dominant == 'x' ? c.x : c.dominant == 'y' ? c.y : c.z;
        EXPECT_NEAR(r.A8h, dominant, 1e-12);
        EXPECT_NEAR(r.KA8h, dominant / 0.8, 1e-12);
        EXPECT_NEAR(r.x.K, c.x / 0.8, 1e-12);
        EXPECT_NEAR(r.Te, c.te, 1e-12);
    }
}

TEST(WholeBodyCalculator, PartialExposuresOfEachTask)
{
    const WholeBodyResult r = computed(input({task("120", "0,5", "0,4", "1,0"), task("360", "0,2", "0,2", "0,4")}));
    ASSERT_EQ(r.rows.size(), 2);
    EXPECT_NEAR(r.rows[0].UdzAx, 1.4 * 0.5 * 0.5, 1e-12); // sqrt(120/480) = 0,5
    EXPECT_NEAR(r.rows[0].UdzAz, 0.5, 1e-12);
    EXPECT_NEAR(r.rows[1].UdzAy, 1.4 * 0.2 * std::sqrt(0.75), 1e-12);
    // The axis exposure is the root sum of squares of the partial exposures.
    EXPECT_NEAR(r.z.value, std::hypot(r.rows[0].UdzAz, r.rows[1].UdzAz), 1e-12);
}

TEST(WholeBodyCalculator, ShortTasksGiveA30minAndLongerOnesNone)
{
    struct Case {
        const char* name;
        QList<WholeBodyTask> rows;
        std::optional<double> a30;
    } cases[] = {
        {"no short task", {task("480", "0,5", "0,3", "0,6")}, std::nullopt},
        {"exactly 30 min counts", {task("450", "0,5", "0,3", "0,6"), task("30", "0,2", "0,2", "0,9")}, 0.9},
        {"30,5 min does not", {task("450", "0,5", "0,3", "0,6"), task("30 31", "0,2", "0,2", "0,9")}, std::nullopt},
        // The largest of 1,4 a x, 1,4 a y and a z: 1,4 * 0,8 = 1,12 beats 0,95.
        {"axis factor applies", {task("460", "0,3", "0,3", "0,5"), task("20", "0,8", "0,2", "0,95")}, 1.12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WholeBodyResult r = computed(input(c.rows));
        ASSERT_EQ(r.AMax.has_value(), c.a30.has_value());
        EXPECT_EQ(r.KAMax.has_value(), c.a30.has_value());
        EXPECT_EQ(r.UamAX.has_value(), c.a30.has_value());
        if (c.a30) {
            EXPECT_NEAR(*r.AMax, *c.a30, 1e-12);
            EXPECT_NEAR(*r.KAMax, *c.a30 / 3.2, 1e-12);
        }
    }
}

TEST(WholeBodyCalculator, UncertaintyFromTheMethodBudget)
{
    MethodSettings m;
    m.NiepewnoscBwJedn = 0.02;
    m.NiepewnoscBwProc = 5;
    m.OblNiepRozsz = 2;
    // Durations 470 and 490 min: T = 480, u T = 10 min. For x: c = 1,96 * 480 * 0,5 / (0,7 * 480) = 1,4,
    // d = c * 0,5 / 960; u^2 = c^2 (0,02^2 + 0,025^2) + (10 d)^2; U = 2 u.
    const WholeBodyResult r = computed(input({task("470 490", "0,5", "0,3", "0,6"), task("20", "0,5", "0,3", "0,8")}, m));
    const WholeBodyResult one = computed(input({task("470 490", "0,5", "0,3", "0,6")}, m));
    EXPECT_NEAR(one.x.U, 0.09082220879890066, 1e-12);
    EXPECT_NEAR(one.y.U, 0.07054475529761231, 1e-12);
    EXPECT_NEAR(one.z.U, 0.07318640584152224, 1e-12);
    EXPECT_NEAR(one.UA8h, one.x.U, 1e-15);
    // A(30min) = 0,8 (z beats 1,4 * 0,5 = 0,7 on x): U = k sqrt(0,02^2 + (5 * 0,8 / 100)^2).
    ASSERT_TRUE(r.UamAX.has_value());
    EXPECT_NEAR(*r.AMax, 0.8, 1e-12);
    EXPECT_NEAR(*r.UamAX, 2 * std::sqrt(0.02 * 0.02 + 0.04 * 0.04), 1e-12);
}

TEST(WholeBodyCalculator, TheLaboratorysOwnUncertaintyOfTheDominantAxis)
{
    MethodSettings m;
    m.NiepWlasnaLab = true;
    m.NiepWlasnaProc = 10;
    m.NiepWlasnaJedn = 0.01;
    m.OblNiepRozsz = 3;
    const WholeBodyResult r = computed(input({task("450", "0,3", "0,2", "0,6"), task("30", "0,5", "0,2", "0,4")}, m));
    EXPECT_EQ(r.dominant, 'z');
    EXPECT_NEAR(r.z.U, (0.1 * r.z.value + 0.01) * 1.65, 1e-12);
    EXPECT_NEAR(r.UA8h, r.z.U, 1e-15);
    EXPECT_NEAR(r.x.U, (0.1 * r.x.value + 0.01) * 1.65, 1e-12);
    ASSERT_TRUE(r.AMax && r.UamAX);
    EXPECT_NEAR(*r.UamAX, (0.1 * 0.7 + 0.01) * 1.65, 1e-12);
}

TEST(WholeBodyCalculator, AnAxisOfZeroReadingsIsValidData)
{
    MethodSettings m;
    m.NiepewnoscBwJedn = 0.02;
    m.OblNiepRozsz = 2;
    const WholeBodyOutcome o = computeWholeBody(input({task("480", "0,5", "0 0", "0,6")}, m));
    ASSERT_TRUE(o.ok()) << o.error->message.toStdString();
    const WholeBodyResult& r = *o.result;
    EXPECT_EQ(r.y.value, 0.0);
    EXPECT_EQ(r.y.K, 0.0);
    // With no acceleration the exposure spreads as 1,4 sqrt(T/T0 u Bw^2) = 1,4 * 0,02.
    EXPECT_NEAR(r.y.U, 2 * 1.4 * 0.02, 1e-12);
    EXPECT_NEAR(r.A8h, 0.7, 1e-12);
    EXPECT_TRUE(std::isfinite(r.UA8h));
    // Every axis 0: A(8) is 0 on x, with finite uncertainties.
    const WholeBodyResult still = computed(input({task("480", "0", "0", "0")}, m));
    EXPECT_EQ(still.A8h, 0.0);
    EXPECT_EQ(still.dominant, 'x');
    EXPECT_TRUE(std::isfinite(still.UA8h) && std::isfinite(still.z.U));
}

TEST(WholeBodyCalculator, ReadingsBelowTheLimitOfQuantificationTakeTheLimit)
{
    MethodSettings m;
    m.GranicaOznaczalnosci = 0.1;
    const WholeBodyOutcome o = computeWholeBody(input({task("480", "0,05", "0,3", "0,6"), task("0 0,5", "0,5", "0,08", "0,6")}, m));
    ASSERT_TRUE(o.ok());
    EXPECT_NEAR(o.result->rows[0].AxSr, 0.1, 1e-12);
    EXPECT_NEAR(o.result->rows[1].AySr, 0.1, 1e-12);
    ASSERT_EQ(o.notes.size(), 1); // once, however many readings were replaced
    EXPECT_EQ(o.notes.first(), QStringLiteral("Dla wyników pomiaru poniżej granicy oznaczalności = 0,1 , przyjęto w "
                                              "obliczeniach wskaźnika ekspozycji granicę oznaczalności."));
    EXPECT_TRUE(computeWholeBody(input({task("480", "0,5", "0,3", "0,6")}, m)).notes.isEmpty());
}

TEST(WholeBodyCalculator, BadInputStopsWithColumnAndRow)
{
    const struct {
        const char* name;
        QList<WholeBodyTask> rows;
        QString message;
        int column, row;
    } cases[] = {
        {"double comma", {task("480", "0,5", "0,3", "0,6"), task("60", "0,5", "1,,2", "0,6")},
         QStringLiteral("Błąd danych: kolumna 5, wiersz 2 ! Popraw dane."), 5, 2},
        {"duration", {task("4a0", "0,5", "0,3", "0,6")}, QStringLiteral("Błąd danych: kolumna 3, wiersz 1 ! Popraw dane."), 3, 1},
        {"separators only", {task("480", ";", "0,3", "0,6")}, QStringLiteral("Błąd danych: kolumna 4, wiersz 1 ! Popraw dane."), 4, 1},
        {"point", {task("480", "0,5", "0,3", "0.6")}, QStringLiteral("Błąd danych: kolumna 6, wiersz 1 ! Popraw dane."), 6, 1},
        {"zero duration", {task("480", "0,5", "0,3", "0,6"), task("0", "0,5", "0,3", "0,6")},
         QStringLiteral("Średni czas trwania czynności Ti wynosi 0 min, obliczenie ekspozycji jest niemożliwe: "
                        "kolumna 3, wiersz 2 ! Popraw dane."),
         3, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CalcError e = refused(input(c.rows));
        EXPECT_EQ(e.message, c.message);
        EXPECT_EQ(e.column, c.column);
        EXPECT_EQ(e.row, c.row);
    }
    EXPECT_EQ(refused(input({})).message, QStringLiteral("Wprowadź wyniki z badań przed wykonaniem obliczeń."));
    MethodSettings bad;
    bad.NiepewnoscBwProc = -1;
    EXPECT_EQ(refused(input({task("480", "0,5", "0,3", "0,6")}, bad)).field, QStringLiteral("NiepewnoscBwProc"));
    bad = MethodSettings{};
    bad.OblNiepRozsz = 4;
    EXPECT_EQ(refused(input({task("480", "0,5", "0,3", "0,6")}, bad)).field, QStringLiteral("OblNiepRozsz"));
}
