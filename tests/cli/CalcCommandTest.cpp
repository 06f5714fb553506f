#include "cli/CalcJson.h"
#include "measure/noise/NoiseCalculator.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

#include <gtest/gtest.h>

using tvx::cli::CalcJsonOutcome;
using namespace tvx::measure::noise;

namespace {

const QString kExample = QStringLiteral(TERVENIX_SOURCE_DIR "/docs/examples/HS.json");

// The same inputs as the example file, as the results form would hand them over.
NoiseInput exampleInput()
{
    NoiseInput in;
    in.method.NiepewnoscBwJedn = 1.5;
    in.method.NiepewnoscRozszeLAMAX = 1.0;
    in.method.NiepewnoscRozszeLCPIK = 1.5;
    in.method.OblNiepRozsz = 2;
    in.rows = {{QStringLiteral("Szlifowanie"), QStringLiteral("240 250 230"), QStringLiteral("88,2 89,1 87,6"),
                QStringLiteral("101,2"), QStringLiteral("125,4")},
               {QStringLiteral("Przerwa"), QStringLiteral("60"), QStringLiteral("72,5"), QStringLiteral("80,1"),
                QStringLiteral("98,0")}};
    return in;
}

QString writeFile(const tvx::test::TempHome& home, const QByteArray& content)
{
    const QString path = home.file(QStringLiteral("dane.json"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(content);
    return path;
}

} // namespace

TEST(CalcCommand, ExampleGivesExactlyTheValuesOfTheFormsComputation)
{
    const CalcJsonOutcome out = tvx::cli::runCalcFile(QStringLiteral("HS"), kExample);
    ASSERT_EQ(out.status, CalcJsonOutcome::Computed) << out.problem.toStdString();
    const NoiseOutcome direct = computeNoise(exampleInput());
    ASSERT_TRUE(direct.ok());
    const QJsonObject r = out.output.value(QStringLiteral("result")).toObject();
    const NoiseResult& d = *direct.result;
    const std::pair<const char*, double> fields[] = {
        {"Te", d.Te},         {"LAEQTe", d.LAEQTe}, {"ULAEQTe", d.ULAEQTe}, {"LEX8h", d.LEX8h},
        {"ULEX8h", d.ULEX8h}, {"KLEX8h", d.KLEX8h}, {"LMaks", d.LMaks},     {"ULMaks", d.ULMaks},
        {"KLMaks", d.KLMaks}, {"LCPIK", d.LCPIK},   {"ULCPIK", d.ULCPIK},   {"KLCPIK", d.KLCPIK}};
    for (const auto& [name, value] : fields)
        EXPECT_EQ(r.value(QLatin1String(name)).toDouble(), value) << name; // equal to the last digit
    ASSERT_EQ(r.value(QStringLiteral("rows")).toArray().size(), 2);
    EXPECT_EQ(r.value(QStringLiteral("rows")).toArray()[0].toObject().value(QStringLiteral("LAEQj")).toDouble(),
              d.rows[0].LAEQj);
}

TEST(CalcCommand, DataErrorIsTheFormsMessageWithColumnAndRow)
{
    tvx::test::TempHome home;
    const QString path = writeFile(home, R"({"method": {"OblNiepRozsz": 2},
        "rows": [{"CzasEksp": "480", "LAEQi": "85,1", "LAMaks": "99", "LCPIK": "120"},
                 {"CzasEksp": "60", "LAEQi": "1,,2", "LAMaks": "99", "LCPIK": "120"}]})");
    const CalcJsonOutcome out = tvx::cli::runCalcFile(QStringLiteral("HS"), path);
    ASSERT_EQ(out.status, CalcJsonOutcome::DataError);
    const QJsonObject e = out.output.value(QStringLiteral("error")).toObject();
    NoiseInput in;
    in.method.OblNiepRozsz = 2;
    in.rows = {{{}, QStringLiteral("480"), QStringLiteral("85,1"), QStringLiteral("99"), QStringLiteral("120")},
               {{}, QStringLiteral("60"), QStringLiteral("1,,2"), QStringLiteral("99"), QStringLiteral("120")}};
    const NoiseOutcome direct = computeNoise(in);
    ASSERT_FALSE(direct.ok());
    EXPECT_EQ(e.value(QStringLiteral("message")).toString(), direct.error->message);
    EXPECT_EQ(e.value(QStringLiteral("row")).toInt(), 2);
    EXPECT_EQ(e.value(QStringLiteral("column")).toInt(), direct.error->column);
    EXPECT_FALSE(out.output.contains(QStringLiteral("result")));
}

TEST(CalcCommand, MalformedFilesAreRefusedWithWhatIsWrong)
{
    tvx::test::TempHome home;
    struct Case {
        const char* name;
        QByteArray content;
        QString domain = QStringLiteral("HS");
    };
    const Case cases[] = {
        {"not json", "{ \"method\": "},
        {"no rows", R"({"method": {}})"},
        {"number as text", R"({"method": {"OblNiepRozsz": "2"}, "rows": []})"},
        {"value list as number", R"({"method": {}, "rows": [{"CzasEksp": 480}]})"},
        {"row not an object", R"({"method": {}, "rows": [3]})"},
        {"unknown domain", R"({"method": {}, "rows": []})", QStringLiteral("XX")},
    };
    for (const Case& c : cases) {
        const CalcJsonOutcome out = tvx::cli::runCalcFile(c.domain, writeFile(home, c.content));
        EXPECT_EQ(out.status, CalcJsonOutcome::MalformedFile) << c.name;
        EXPECT_FALSE(out.problem.isEmpty()) << c.name;
    }
}

TEST(CalcCommand, TheProgramPrintsTheSameJsonAndExitStatus)
{
    QProcess cli;
    cli.start(QStringLiteral(TERVENIX_CLI_PATH), {QStringLiteral("calc"), QStringLiteral("HS"), kExample});
    ASSERT_TRUE(cli.waitForFinished(20000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    const QJsonDocument printed = QJsonDocument::fromJson(cli.readAllStandardOutput());
    EXPECT_EQ(printed.object(), tvx::cli::runCalcFile(QStringLiteral("HS"), kExample).output);

    cli.start(QStringLiteral(TERVENIX_CLI_PATH), {QStringLiteral("calc"), QStringLiteral("HS")});
    ASSERT_TRUE(cli.waitForFinished(20000));
    EXPECT_EQ(cli.exitCode(), 2);
    EXPECT_FALSE(cli.readAllStandardError().isEmpty());
}
