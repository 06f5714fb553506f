// The JSON of `tervenix-cli compliance`: the same assessment as the form,
// every figure unrounded, and a clear word on a file of another shape.
#include "compliance/ComplianceJson.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace tvx::compliance;

namespace {

QJsonObject parse(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

} // namespace

TEST(ComplianceJson, ReadsNumbersAndObjectsAndWritesTheFigures)
{
    QString problem;
    const auto in = inputFromJson(parse(R"({"oel": 1, "agent": "Toluen", "results": [0.12, 0.25, 0.31,
        {"value": 0.18}, {"value": 0.45, "agent": "toluen", "limit": 1}, 0.22]})"),
                                  &problem);
    ASSERT_TRUE(in.has_value()) << problem.toStdString();
    const QJsonObject out = resultToJson(assess(*in));
    EXPECT_EQ(out.value(QStringLiteral("test")).toString(), QStringLiteral("statistical"));
    EXPECT_EQ(out.value(QStringLiteral("verdict")).toString(), QStringLiteral("compliant"));
    EXPECT_NEAR(out.value(QStringLiteral("gm")).toDouble(), 0.234368068766, 1e-11);
    EXPECT_NEAR(out.value(QStringLiteral("ur")).toDouble(), 3.19706824746, 1e-10);
    EXPECT_NEAR(out.value(QStringLiteral("utl")).toDouble(), 0.632234379768, 1e-8);
    EXPECT_NEAR(out.value(QStringLiteral("exceedanceFraction")).toDouble(), 0.000694160373878, 1e-12);
    EXPECT_EQ(out.value(QStringLiteral("intervalMonths")).toInt(), 24);
    EXPECT_EQ(out.value(QStringLiteral("n")).toInt(), 6);
    EXPECT_TRUE(out.value(QStringLiteral("normality")).isObject());
}

TEST(ComplianceJson, CarriesResultsBelowTheLimitOfQuantificationAndRefusals)
{
    QString problem;
    auto in =
        inputFromJson(parse(R"({"oel": 1, "limit": "NDSCh", "results": [{"value": 0.1, "belowLoq": true},
        {"value": 0.1, "belowLoq": true}, 0.3]})"),
                      &problem);
    ASSERT_TRUE(in.has_value());
    EXPECT_EQ(in->limitName, QStringLiteral("NDSCh"));
    QJsonObject out = resultToJson(assess(*in));
    EXPECT_EQ(out.value(QStringLiteral("belowLoq")).toInt(), 2);
    EXPECT_EQ(out.value(QStringLiteral("verdict")).toString(), QStringLiteral("undecided"));
    in = inputFromJson(parse(R"({"oel": 1, "results": [0.1, -0.2, 0.3]})"), &problem);
    ASSERT_TRUE(in.has_value());
    out = resultToJson(assess(*in));
    EXPECT_EQ(out.value(QStringLiteral("verdict")).toString(), QStringLiteral("refused"));
    EXPECT_TRUE(out.value(QStringLiteral("refusal")).toString().contains(QStringLiteral("Wynik nr 2")));
    EXPECT_FALSE(out.contains(QStringLiteral("gm")));
}

TEST(ComplianceJson, NamesWhatIsWrongInAFileOfAnotherShape)
{
    struct Case {
        const char* text;
        const char* problem;
    };
    for (const Case& c :
         {Case{R"({"results": [1, 2, 3]})", "oel"}, Case{R"({"oel": "5", "results": []})", "oel"},
          Case{R"({"oel": 5})", "results"}, Case{R"({"oel": 5, "results": [1, "2"]})", "results[1]"},
          Case{R"({"oel": 5, "results": [{"value": 1, "belowLoq": 1}]})", "results[0].belowLoq"},
          Case{R"({"oel": 5, "limit": "", "results": []})", "limit"}}) {
        QString problem;
        EXPECT_FALSE(inputFromJson(parse(c.text), &problem).has_value()) << c.text;
        EXPECT_TRUE(problem.startsWith(QString::fromLatin1(c.problem))) << problem.toStdString();
    }
}
