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

} // namespace
