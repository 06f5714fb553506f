#include "measure/chemical/ChemicalPersonalCalculation.h"
#include "measure/chemical/ChemicalSampleData.h"

#include <gtest/gtest.h>

#include <QDate>

using namespace tvx::measure;
using namespace tvx::measure::chemical;

namespace {

FieldValues row(int key, const char* number, QVariant minutes, const char* massField, QVariant mg)
{
    return {{QStringLiteral("NumerRec"), key},
            {QStringLiteral("NrChemDiZlec"), 7},
            {QStringLiteral("OpisCzynnosci"), QStringLiteral("Malowanie")},
            {QStringLiteral("NrProbki"), QString::fromLatin1(number)},
            {QStringLiteral("CzasPobierania"), minutes},
            {QLatin1String(massField), mg}};
}

// The request of a position as read from the database: 120, 80 and 40 mg/m3
// over 2, 3 and 3 hours at 1 dm3/min, a row not yet taken, and two short
// samples (80 mg/m3 and one not taken).
CalcRequest request()
{
    CalcRequest r;
    r.method.NiepewnoscBwProc = 6;
    r.method.NiepewnoscAwProc = 8;
    r.method.OblNiepRozsz = 2;
    r.method.WynikMiejsc = 1;
    r.method.NDS = 100;
    r.method.NDSCH = 0;
    r.position = {
        {QStringLiteral("NumerRec"), 7},
        {QStringLiteral("Stanowisko"), QStringLiteral("Lakiernik")},
        {QStringLiteral("PrzeplywC"), 1.0},
        {QStringLiteral("PrzeplywCh"), QStringLiteral("1,0")},
        {QStringLiteral("CzasPobRow"), true},
        {QStringLiteral("CzasEksp"), QVariant()},
        {QStringLiteral("PrzeliczajNaNorm"), false},
        {QStringLiteral("Cw"), QStringLiteral("1,0")}, // an earlier result, overwritten
    };
    r.rows[QStringLiteral("CHEMDIWYNIKI")] = {
        row(1, "1", 120.0, "MoC", 14.4),
        row(2, "2", 180.0, "MoC", 14.4),
        row(3, "0", 0.0, "MoC", 0.0),
        row(4, "3", 180.0, "MoC", 7.2),
    };
    r.rows[QStringLiteral("CHEMDICHWYNIKI")] = {
        row(5, "4", 15.0, "MoCh", 1.2),
        row(6, "0", 15.0, "MoCh", 0.0),
    };
    return r;
}

void expectCleared(const FieldValues& values, const char* field)
{
    ASSERT_TRUE(values.contains(QLatin1String(field))) << field;
    EXPECT_FALSE(values.value(QLatin1String(field)).isValid()) << field;
}

} // namespace

TEST(ChemicalPersonalCalculationTest, StoredFieldsOfAPositionComputedFromItsFieldValues)
{
    const CalcOutcome out = computeChemicalPersonal(request());
    ASSERT_TRUE(out.ok()) << out.error->message.toStdString();

    EXPECT_EQ(out.position.value("Cw").toString(), "75,0");
    EXPECT_DOUBLE_EQ(out.position.value("TeC").toDouble(), 480);
    EXPECT_NEAR(out.position.value("UCw").toDouble(), 9.0, 1e-12);
    EXPECT_NEAR(out.position.value("KCw").toDouble(), 0.75, 1e-12);
    EXPECT_EQ(out.position.value("CwChP").toString(), "80,0");
    EXPECT_NEAR(out.position.value("UCwChP").toDouble(), 16.0, 1e-12);
    expectCleared(out.position, "KCwChP"); // NDSCh 0
    // The second short sample has mass 0 (no limit of quantification): X = 0,
    // never ranked.
    for (const char* field : {"CwChD", "UCwChD", "KCwChD"})
        expectCleared(out.position, field);
    EXPECT_EQ(out.position.size(), 10);

    // The same request with its booleans and numbers as typed text.
    CalcRequest typed = request();
    typed.position["CzasPobRow"] = QStringLiteral("Tak");
    typed.position["PrzeliczajNaNorm"] = QStringLiteral("Nie");
    typed.position["PrzeplywC"] = QStringLiteral("1,000");
    typed.rows["CHEMDIWYNIKI"][0]["MoC"] = QStringLiteral("14.4");
    const CalcOutcome fromText = computeChemicalPersonal(typed);
    ASSERT_TRUE(fromText.ok()) << fromText.error->message.toStdString();
    EXPECT_EQ(fromText.position, out.position);
    EXPECT_EQ(fromText.rows, out.rows);

    const QList<FieldValues> nds = out.rows.value("CHEMDIWYNIKI");
    ASSERT_EQ(nds.size(), 4);
    const double X[] = {120, 80, -1, 40};
    for (int i = 0; i < 4; ++i) {
        if (X[i] < 0) {
            expectCleared(nds[i], "XC");
        } else {
            EXPECT_NEAR(nds[i].value("XC").toDouble(), X[i], 1e-9) << i;
        }
        EXPECT_EQ(nds[i].size(), 1);
    }
    const QList<FieldValues> shortTerm = out.rows.value("CHEMDICHWYNIKI");
    ASSERT_EQ(shortTerm.size(), 2);
    EXPECT_NEAR(shortTerm[0].value("XCh").toDouble(), 80, 1e-9);
    EXPECT_NEAR(shortTerm[0].value("UXCh").toDouble(), 16, 1e-9);
    EXPECT_DOUBLE_EQ(shortTerm[1].value("XCh").toDouble(), 0);
    EXPECT_TRUE(shortTerm[1].value("XCh").isValid());
    EXPECT_DOUBLE_EQ(out.intermediate.value("k").toDouble(), 2.0);
    EXPECT_TRUE(out.notes.isEmpty());
}

// Without short samples or with no NDS sample taken, the results of that
// stage are written as cleared fields, never left as they were.
TEST(ChemicalPersonalCalculationTest, ResultsOfAStageWithoutSamplesAreCleared)
{
    CalcRequest r = request();
    r.rows.remove("CHEMDICHWYNIKI");
    for (FieldValues& v : r.rows["CHEMDIWYNIKI"])
        v["CzasPobierania"] = 0.0;
    const CalcOutcome out = computeChemicalPersonal(r);
    ASSERT_TRUE(out.ok()) << out.error->message.toStdString();
    for (const char* field :
         {"TeC", "Cw", "UCw", "KCw", "CwChP", "UCwChP", "KCwChP", "CwChD", "UCwChD", "KCwChD"})
        expectCleared(out.position, field);
    EXPECT_TRUE(out.rows.value("CHEMDICHWYNIKI").isEmpty());
}

TEST(ChemicalPersonalCalculationTest, RefusalWritesNothing)
{
    const struct {
        const char* what;
        std::function<void(CalcRequest&)> change;
        const char* field;
        int row;
    } cases[] = {
        {"empty mass", [](CalcRequest& r) { r.rows["CHEMDIWYNIKI"][1]["MoC"] = QVariant(); }, "MoC", 2},
        {"mass typed wrong",
         [](CalcRequest& r) { r.rows["CHEMDICHWYNIKI"][0]["MoCh"] = QStringLiteral("1,,2"); }, "MoCh", 1},
        {"empty time", [](CalcRequest& r) { r.rows["CHEMDIWYNIKI"][0]["CzasPobierania"] = QString(); },
         "CzasPobierania", 1},
        {"short flow missing", [](CalcRequest& r) { r.position["PrzeplywCh"] = QVariant(); }, "PrzeplywCh",
         0},
        {"choice missing", [](CalcRequest& r) { r.position.remove("CzasPobRow"); }, "CzasPobRow", 0},
        {"choice not a boolean", [](CalcRequest& r) { r.position["CzasPobRow"] = QStringLiteral("może"); },
         "CzasPobRow", 0},
        {"conversion without pressure",
         [](CalcRequest& r) {
             r.position["PrzeliczajNaNorm"] = QStringLiteral("Tak");
             r.position["Temp"] = 20.0;
         },
         "Cisn", 0},
    };
    for (const auto& c : cases) {
        CalcRequest r = request();
        c.change(r);
        const CalcOutcome out = computeChemicalPersonal(r);
        ASSERT_FALSE(out.ok()) << c.what;
        EXPECT_EQ(out.error->field, QString::fromLatin1(c.field)) << c.what;
        EXPECT_EQ(out.error->row, c.row) << c.what;
        EXPECT_TRUE(out.position.isEmpty()) << c.what;
        EXPECT_TRUE(out.rows.isEmpty()) << c.what;
        EXPECT_TRUE(out.notes.isEmpty()) << c.what;
    }
}

// The sample position computes with its method: toluene over the whole shift
// at 0,2 dm3/min, air converted from 22 °C and 1005 hPa (f = 1,014840...), the
// fourth sample below the limit of quantification. Hand-computed:
// X = 45,668, 30,445, 25,371 and 0,242 mg/m3; Cw = 20,40 mg/m3 (k = 2:
// U = 2,48), 0,20 NDS; the short samples 65,96, 55,82 and 40,59 mg/m3.
TEST(ChemicalPersonalCalculationTest, SamplePositionComputes)
{
    const ChemicalSamplePosition sample = sampleChemicalPersonalPosition(QDate(2026, 3, 10));
    CalcRequest r;
    r.method = sampleTolueneMethod();
    r.position = sample.position;
    r.rows["CHEMDIWYNIKI"] = sample.ndsSamples;
    r.rows["CHEMDICHWYNIKI"] = sample.shortTermSamples;
    const CalcOutcome out = computeChemicalPersonal(r);
    ASSERT_TRUE(out.ok()) << out.error->message.toStdString();

    EXPECT_EQ(out.position.value("Cw").toString(), "20,40");
    EXPECT_NEAR(out.position.value("UCw").toDouble(), 2.4831506554, 1e-9);
    EXPECT_NEAR(out.position.value("KCw").toDouble(), 0.2040252202, 1e-9);
    EXPECT_EQ(out.position.value("CwChP").toString(), "65,96");
    EXPECT_NEAR(out.position.value("UCwChP").toDouble(), 12.5195196752, 1e-9);
    EXPECT_EQ(out.position.value("CwChD").toString(), "55,82");
    EXPECT_NEAR(out.position.value("KCwChD").toDouble(), 0.2790811302, 1e-9);
    const double X[] = {45.6678213030, 30.4452142020, 25.3710118350, 0.2416286841};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(out.rows.value("CHEMDIWYNIKI")[i].value("XC").toDouble(), X[i], 1e-9) << i;
    ASSERT_EQ(out.notes.size(), 1);
    EXPECT_TRUE(out.notes[0].contains(QString::fromUtf8("= 0,01mg ,")));

    for (const char* field : {"DataBadan", "DataObliczen", "MiejscePomiarow", "Stanowisko"})
        EXPECT_FALSE(sample.position.value(QLatin1String(field)).toString().isEmpty()) << field;
    for (const auto* rows : {&sample.ndsSamples, &sample.shortTermSamples})
        for (const FieldValues& v : *rows)
            EXPECT_FALSE(v.value("NrProbki").toString().isEmpty());
}
