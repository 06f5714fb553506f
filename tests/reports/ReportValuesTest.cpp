#include "reports/ReportValues.h"
#include "reports/ReportFileName.h"

#include <gtest/gtest.h>

namespace values = tvx::reports::values;
using tvx::reports::safeFileName;
using tvx::reports::withRtfExtension;

namespace {

TEST(ReportValues, NumbersFollowTheMethodsDecimalsAndMissingValuesAreDashes)
{
    const struct {
        QString actual;
        QString expected;
    } cases[] = {
        {values::measured(84.05, 1), QStringLiteral("84,1")},
        {values::measured(std::nullopt, 1), QStringLiteral("---")},
        {values::measured(0.875, 2), QStringLiteral("0,88")},
        {values::uncertainty(0.5, 1, 2), QStringLiteral("±0,5")},
        {values::uncertainty(0.5, 1, 1), QStringLiteral("±0,5")},
        {values::uncertainty(0.5, 1, 3), QStringLiteral("(+0,5)")},
        {values::uncertainty(std::nullopt, 1, 3), QStringLiteral("---")},
        {values::general(0.1), QStringLiteral("0,1")},
        {values::general(100), QStringLiteral("100")},
        {values::general(std::nullopt), QStringLiteral("---")},
        {values::date(QDate(2026, 3, 2)), QStringLiteral("02.03.2026")},
        {values::date(QDate()), QStringLiteral("---")},
        {values::subcontracting(QString()), QString()},
        {values::subcontracting(QStringLiteral("Chemlab")), QStringLiteral("PODWYKONASWTO BADAŃ: Chemlab")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected);
    EXPECT_TRUE(values::uncertaintyStatement(3).contains(QStringLiteral("k= 1,65")));
    EXPECT_TRUE(values::uncertaintyStatement(2).contains(QStringLiteral("k=2")));
    EXPECT_TRUE(values::uncertaintyStatement(1).contains(QStringLiteral("standardową")));
}

TEST(ReportFileName, ClientNamesBecomeSafeFileNames)
{
    const struct {
        QString name;
        QString expected;
    } cases[] = {
        {QStringLiteral("Drukarnia Łużyce"), QStringLiteral("Drukarnia Łużyce")},
        {QStringLiteral("../../etc/passwd"), QStringLiteral("_.._etc_passwd")},
        {QStringLiteral("A/B \\ C: D* \"E\" <F> |G?"), QStringLiteral("A_B _ C_ D_ _E_ _F_ _G_")},
        {QStringLiteral("  .Hala.  "), QStringLiteral("Hala")},
        {QStringLiteral("Zakład\tnr\n2"), QStringLiteral("Zakład_nr_2")},
        {QStringLiteral("..."), QStringLiteral("Sprawozdanie")},
        {QString(), QStringLiteral("Sprawozdanie")},
        {QString(300, u'x'), QString(120, u'x')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(safeFileName(c.name), c.expected) << c.name.toStdString();
}

TEST(ReportFileName, AChosenNameGetsTheRtfExtensionOnlyWhenItHasNone)
{
    EXPECT_EQ(withRtfExtension(QStringLiteral("/tmp/raport")), QStringLiteral("/tmp/raport.rtf"));
    EXPECT_EQ(withRtfExtension(QStringLiteral("/tmp/raport.RTF")), QStringLiteral("/tmp/raport.RTF"));
    EXPECT_EQ(withRtfExtension(QStringLiteral("/tmp/a.rtf.d/raport")),
              QStringLiteral("/tmp/a.rtf.d/raport.rtf"));
    EXPECT_EQ(withRtfExtension(QString()), QString());
}

TEST(ReportValues, AJudgementMeetsALimitItEqualsAndNeverPassesWithoutARequirementOrAResult)
{
    const std::optional<double> none;
    const struct {
        std::optional<double> value, limit;
        bool atMost;
        const char* expected;
    } cases[] = {
        {500.0, 500.0, false, "TAK"},   // EN 12464-1: Em exactly at the maintained illuminance
        {499.9, 500.0, false, "NIE"},
        {500.1, 500.0, false, "TAK"},
        {0.6, 0.6, false, "TAK"},       // U0 at the required uniformity
        {0.59, 0.6, false, "NIE"},
        {(300.1 + 299.9) / 2, 300.0, false, "TAK"}, // equal but for the last bits of a double
        {0.5, 0.5, false, "TAK"},       // EN 1838: the minimum on the centre line
        {0.49, 0.5, false, "NIE"},
        {40.0, 40.0, true, "TAK"},      // EN 1838: Emax/Emin at its largest permitted value
        {40.01, 40.0, true, "NIE"},
        {39.99, 40.0, true, "TAK"},
        {500.0, none, false, "--"},     // no requirement entered
        {none, 500.0, false, "--"},     // not computed
        {3.3, none, true, "--"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(values::judgement(c.value, c.limit, c.atMost), QLatin1String(c.expected))
            << (c.value ? *c.value : -1) << " " << (c.limit ? *c.limit : -1);
}

} // namespace
