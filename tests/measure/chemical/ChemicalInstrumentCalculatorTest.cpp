#include "measure/chemical/ChemicalInstrumentCalculator.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tvx::measure::chemical;
using tvx::measure::CalcError;
using tvx::measure::MethodSettings;

namespace {

constexpr double kT2 = 12.706;

// 2 mg/m3 per ppm; an additional component of 10 %, k = 1, NDS 20, NDSCh 40.
MethodSettings method()
{
    MethodSettings m;
    m.NiepewnoscAwProc = 10;
    m.OblNiepRozsz = 1;
    m.WynikMiejsc = 2;
    m.KrotnoscMiejsc = 2;
    m.NDS = 20;
    m.NDSCH = 40;
    m.PrzelicznikPPMnaMG = 2;
    return m;
}

ChemicalInstrumentInput input(QList<InstrumentActivity> activities, QList<InstrumentActivity> processes = {})
{
    ChemicalInstrumentInput in;
    in.method = method();
    in.activities = std::move(activities);
    in.processes = std::move(processes);
    return in;
}

InstrumentActivity row(double minutes, const char* ppm)
{
    return {minutes, QString::fromUtf8(ppm)};
}

ChemicalInstrumentOutcome run(const ChemicalInstrumentInput& in)
{
    return computeChemicalInstrument(in);
}

} // namespace

// Hand-computed: readings 2 and 8 ppm have the geometric mean 4 ppm = 8 mg/m3
// with limits 4·2^±t ppm; over 480 min Xgw = 8 mg/m3, KXg = 0,4;
// the spread of the readings, s = log10 2, gives the mean a relative standard
// uncertainty ln(10) s = ln 2: u = sqrt((ln 2)^2 + 0,1^2), UXg = c u Xg.
TEST(ChemicalInstrumentCalculatorTest, GeometricMeanConvertedToMilligrams)
{
    const ChemicalInstrumentOutcome o = run(input({row(480, "2 8")}, {row(15, "10; 40")}));
    ASSERT_TRUE(o.ok()) << o.error->message.toStdString();
    const ChemicalInstrumentResult& r = *o.result;
    EXPECT_EQ(r.Xg, QStringLiteral("8,00"));
    EXPECT_NEAR(*r.KXg, 0.4, 1e-12);
    EXPECT_NEAR(*r.TeX, 480, 0);
    EXPECT_NEAR(r.activities[0].Xg, 8, 1e-12);
    EXPECT_NEAR(*r.activities[0].GG, 8 * std::pow(2.0, kT2), 1e-6);
    EXPECT_NEAR(*r.DG, 8 / std::pow(2.0, kT2), 1e-12);
    const double u = std::sqrt(std::pow(std::log(2.0), 2) + 0.01);
    EXPECT_NEAR(*r.UXg, 2 * u * 4, 1e-12);
    // The process: 10 and 40 ppm give 20 ppm = 40 mg/m3 with the same spread.
    EXPECT_EQ(r.X1Ch, QStringLiteral("40,00"));
    EXPECT_NEAR(*r.KX1Ch, 1.0, 1e-12);
    EXPECT_NEAR(*r.UX1Ch, u * 40, 1e-12);
    EXPECT_TRUE(r.X2Ch.isEmpty());
}

// Separators of every kind end a reading; exposure under 480 minutes gives
// its share.
TEST(ChemicalInstrumentCalculatorTest, ReadingsListsAndShareOfTheShift)
{
    const struct {
        const char* readings;
        double minutes;
        const char* Xg;
    } cases[] = {{"4;4", 480, "8,00"}, {"4 ;  4", 480, "8,00"}, {"4\t4", 240, "4,00"}, {"4", 120, "2,00"}};
    for (const auto& c : cases) {
        const ChemicalInstrumentOutcome o = run(input({row(c.minutes, c.readings)}));
        ASSERT_TRUE(o.ok()) << c.readings;
        EXPECT_EQ(o.result->Xg, QLatin1String(c.Xg)) << c.readings;
    }
}

// A list of separators only, a reading that is no number (a full stop for
// the decimal comma included), a zero reading under the logarithm without a
// limit of quantification, a missing or negative time: refused with the
// row's message, never stored as a valid 0.
TEST(ChemicalInstrumentCalculatorTest, BadReadingsAreRefusedWithTheRowsMessage)
{
    const QString nds = QStringLiteral("Błąd danych, tabela \"Ocena zgodności warunków pracy z NDS\": kolumna %1, "
                                       "wiersz %2 ! Popraw dane.");
    const QString ndsCh = QStringLiteral("Błąd danych, tabela \"Ocena zgodności warunków pracy z NDSCh\": kolumna "
                                         "%1, wiersz %2 ! Popraw dane.");
    InstrumentActivity noTime = row(0, "4");
    noTime.CzasNarazenia.reset();
    const struct {
        ChemicalInstrumentInput in;
        QString message;
        const char* table;
    } cases[] = {
        {input({row(240, "4"), row(240, " ; ;")}), nds.arg(3).arg(2), "CHEMTOKWYNIKI"},
        {input({row(240, "")}), nds.arg(3).arg(1), "CHEMTOKWYNIKI"},
        {input({row(240, "4 0")}), nds.arg(3).arg(1), "CHEMTOKWYNIKI"},
        {input({row(240, "1.5")}), nds.arg(3).arg(1), "CHEMTOKWYNIKI"},
        {input({row(240, "4 x")}), nds.arg(3).arg(1), "CHEMTOKWYNIKI"},
        {input({row(240, "4"), noTime}), nds.arg(2).arg(2), "CHEMTOKWYNIKI"},
        {input({row(-1, "4")}), nds.arg(2).arg(1), "CHEMTOKWYNIKI"},
        {input({row(480, "4")}, {row(15, "3"), row(15, ";")}), ndsCh.arg(3).arg(2), "CHEMTOKCHWYNIKI"},
    };
    for (const auto& c : cases) {
        const ChemicalInstrumentOutcome o = run(c.in);
        ASSERT_FALSE(o.ok());
        EXPECT_EQ(o.error->message, c.message);
        EXPECT_EQ(o.error->table, QLatin1String(c.table));
    }
}

// The conversion factor must be above zero: 0, empty (read as 0) or negative is refused.
TEST(ChemicalInstrumentCalculatorTest, ConversionFactorZeroOrEmptyIsRefused)
{
    for (const double c : {0.0, -1.16, std::nan("")}) {
        ChemicalInstrumentInput in = input({row(480, "4")});
        in.method.PrzelicznikPPMnaMG = c;
        const ChemicalInstrumentOutcome o = run(in);
        ASSERT_FALSE(o.ok());
        EXPECT_EQ(o.error->field, QStringLiteral("PrzelicznikPPMnaMG"));
    }
}

// The limit of quantification in ppm: a reading below it counts as the
// limit (a zero reading included) and sets the note; a reading at the limit
// is quantified; only readings below it give "poniżej ".
TEST(ChemicalInstrumentCalculatorTest, LimitOfQuantification)
{
    const struct {
        const char* readings;
        const char* Xg;
        bool note;
    } cases[] = {
        {"1 1", "2,00", false},
        {"0 0,5", "poniżej 2,00", true},
        {"0,5 4", "4,00", true},
    };
    for (const auto& c : cases) {
        ChemicalInstrumentInput in = input({row(480, c.readings)});
        in.method.GranicaOznaczalnosci = 1;
        const ChemicalInstrumentOutcome o = run(in);
        ASSERT_TRUE(o.ok()) << c.readings;
        EXPECT_EQ(o.result->Xg, QString::fromUtf8(c.Xg)) << c.readings;
        EXPECT_EQ(!o.notes.isEmpty(), c.note) << c.readings;
        if (c.note) {
            EXPECT_TRUE(o.notes.first().contains(QStringLiteral("= 1ppm ,")));
        }
    }
}

// One reading: no interval, the limits empty (not c = c·10^0) and so are GGw and DGw.
TEST(ChemicalInstrumentCalculatorTest, SingleReadingHasNoConfidenceLimits)
{
    const ChemicalInstrumentOutcome o = run(input({row(240, "5"), row(240, "4 4")}));
    ASSERT_TRUE(o.ok());
    EXPECT_FALSE(o.result->activities[0].GG);
    EXPECT_NEAR(*o.result->activities[1].GG, 8, 1e-12);
    EXPECT_FALSE(o.result->GG);
    EXPECT_FALSE(o.result->DG);
}
