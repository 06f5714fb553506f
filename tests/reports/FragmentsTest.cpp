#include "platform/rtf/Fragment.h"
#include "platform/rtf/RtfScanner.h"
#include "platform/system/Paths.h"
#include "reports/ReportFragments.h"

#include <QDir>
#include <QSet>

#include <gtest/gtest.h>

using tvx::reports::namedFragments;
using tvx::reports::openingFragments;
using tvx::rtf::Fragment;
using tvx::rtf::RtfScanner;

namespace {

QString shippedTemplates()
{
    return tvx::paths::shippedDir(QStringLiteral("SZABLONY"));
}

TEST(ReportFragments, EveryNamedFragmentIsShippedAsBalancedRtf)
{
    const QStringList openings = openingFragments();
    for (const QString& name : namedFragments()) {
        SCOPED_TRACE(name.toStdString());
        const Fragment f = Fragment::load(name, shippedTemplates());
        const QString text = f.lines().join(QStringLiteral("\r\n"));
        ASSERT_FALSE(text.isEmpty());
        if (openings.contains(name)) {
            // An opening leaves the document group open: with the closing brace it is a whole document.
            const tvx::rtf::RtfCheck check =
                RtfScanner::checkDocument(QString(text + QStringLiteral("\r\n}")));
            EXPECT_TRUE(check.ok) << check.problem.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("\\ansicpg1250")));
            EXPECT_TRUE(text.contains(QStringLiteral("{\\f16\\fswiss\\fcharset238")));
        } else {
            EXPECT_TRUE(RtfScanner::isBalanced(text));
        }
        for (QChar c : text)
            ASSERT_LT(c.unicode(), 128) << "Polish letters are written as escapes";
        // An escape escaped once more shows its code ("nara\\'bfenia") instead of the letter.
        EXPECT_FALSE(text.contains(QStringLiteral("\\\\'"))) << "a Polish letter escaped twice";
    }
}

TEST(ReportFragments, TheShippedFolderHoldsExactlyTheNamedFragments)
{
    const QStringList files = QDir(shippedTemplates()).entryList({QStringLiteral("*.rtf")}, QDir::Files);
    const QStringList named = namedFragments();
    EXPECT_EQ(QSet<QString>(files.begin(), files.end()), QSet<QString>(named.begin(), named.end()));
}

} // namespace
