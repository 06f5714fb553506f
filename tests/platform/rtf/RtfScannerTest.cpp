/*
 * Checks the RTF scanner's three entry points on literal inputs. checkDocument judges whether a
 * whole text is one balanced group with complete escapes. tokenize splits control words into a
 * name and an optional integer parameter. enclosingGroup finds the innermost brace pair around a
 * span. Each table-driven loop attaches the input to its failure message so a failing row can be
 * found.
 */
#include "platform/rtf/RtfScanner.h"

#include <gtest/gtest.h>

using tvx::rtf::RtfScanner;

TEST(RtfScanner, ADocumentIsOneBalancedGroupWithoutBrokenEscapes)
{
    // Each row pairs a document with whether it must pass. CR/LF after the closing brace is
    // accepted, but text before the first brace or a second top-level group is rejected. With
    // \bin3 the three braces after it count as data, so the last brace closes the document. \binx
    // is a different word that skips nothing, and the outer group stays unclosed.
    const struct {
        const char* text;
        bool ok;
    } cases[] = {
        {"{\\rtf1 a}", true},
        {"{\\rtf1 a}\r\n\r\n", true},
        {"{\\rtf1 \\{ \\} \\\\ \\'b9 \\u321?}", true},
        {"{\\rtf1 a\\\r\nb}", true},
        {"{\\rtf1 a", false},
        {"{\\rtf1 a}}", false},
        {"{\\rtf1 a\\}", false},
        {"{\\rtf1 \\'b}", false},
        {"{\\rtf1 a}{b}", false},
        {"x{\\rtf1 a}", false},
        {"{\\rtf1 a\\", false},
        {"", false},
        {"{\\rtf1 \\bin3 {{{}", true},
        {"{\\rtf1 \\binx {}", false},
        {"{\\rtf1 \\fs-24 \\u-3? b}", true},
    };
    for (const auto& c : cases) {
        const auto verdict = RtfScanner::checkDocument(QString::fromUtf8(c.text));
        EXPECT_EQ(verdict.ok, c.ok) << c.text;
        // A verdict carries a problem text exactly when it fails, so ok and an empty problem must
        // agree on every row.
        EXPECT_EQ(verdict.problem.isEmpty(), c.ok) << c.text;
    }
}

TEST(RtfScanner, AProblemNamesItsLine)
{
    const auto verdict = RtfScanner::checkDocument(QStringLiteral("{\\rtf1\r\n\\par a\r\n\\par b\r\n\\'zz}"));
    EXPECT_EQ(verdict.problem, QStringLiteral("Niedokończony znak sterujący RTF (wiersz 4)."));
}

TEST(RtfScanner, ControlWordsKeepTheirNameAndParameter)
{
    // A parameter may be negative and ends at the first non-digit. A space after it is the
    // delimiter, not part of the token, and a word without digits has no parameter. An overflowing
    // parameter such as 99999999999 comes back as 0 rather than absent.
    const auto tokens = RtfScanner::tokenize(QStringLiteral("\\fs-24 \\u321?\\margl1417\\b \\x99999999999 "));
    ASSERT_EQ(tokens.size(), 5);
    const struct {
        const char* name;
        std::optional<int> parameter;
    } expected[] = {{"fs", -24}, {"u", 321}, {"margl", 1417}, {"b", std::nullopt}, {"x", 0}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(tokens[i].name, QString::fromLatin1(expected[i].name));
        EXPECT_EQ(tokens[i].parameter, expected[i].parameter) << expected[i].name;
    }
    EXPECT_EQ(tokens[1].kind, tvx::rtf::RtfToken::Kind::Unicode);
    EXPECT_EQ(tokens[1].length, 6);
}

TEST(RtfScanner, TheEnclosingGroupIsTheInnermostOneAroundThePlaceholder)
{
    // open and close are indices of braces in the line. In the second row the group opens at 7 and
    // closes at 28, passing over the closed {\b z} before the placeholder. Escaped \{ and \} do
    // not count, and there is no result when the placeholder lies between groups or a brace is
    // unmatched on either side.
    const struct {
        const char* line;
        int open; // -1: none in the line
        int close;
    } cases[] = {
        {"{\\f16 <X>}", 0, 9},        {"a{\\b y}{\\f16 {\\b z} <X>\\par }b", 7, 28},
        {"{\\f16 \\{<X>\\}}", 0, 13}, {"{a} <X> {b}", -1, -1},
        {"{\\f16 <X>", -1, -1},       {"<X>}", -1, -1},
    };
    for (const auto& c : cases) {
        const QString line = QString::fromUtf8(c.line);
        // The span passed is the placeholder's start index and its length of 3.
        const auto group = RtfScanner::enclosingGroup(line, line.indexOf(QStringLiteral("<X>")), 3);
        ASSERT_EQ(group.has_value(), c.open >= 0) << c.line;
        if (group) {
            EXPECT_EQ(group->open, c.open) << c.line;
            EXPECT_EQ(group->close, c.close) << c.line;
        }
    }
}
