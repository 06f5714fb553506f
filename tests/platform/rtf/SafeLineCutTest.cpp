#include "platform/rtf/SafeLineCut.h"

#include <gtest/gtest.h>

using tvx::rtf::SafeLineCut;

namespace {

// Index ranges [start, end) of every occurrence of `atom` in `line`.
QList<std::pair<qsizetype, qsizetype>> occurrences(const QString& line, const QString& atom)
{
    QList<std::pair<qsizetype, qsizetype>> found;
    for (qsizetype i = line.indexOf(atom); i >= 0; i = line.indexOf(atom, i + atom.size()))
        found.append({i, i + atom.size()});
    return found;
}

int trailingBackslashes(const QString& s)
{
    int n = 0;
    for (qsizetype i = s.size() - 1; i >= 0 && s.at(i) == u'\\'; --i)
        ++n;
    return n;
}

} // namespace

// Lines of repeated units in which an escape, a control word or a control
// symbol stands at every offset around the 255th character; no cut may fall
// inside one.
TEST(SafeLineCut, NeverSplitsAnEscapeAControlWordOrAControlSymbol)
{
    const char* atoms[] = {
        "\\'b9",   "\\u321?", "\\u-10179?", "\\u321\\'a3", "\\margl1417",
        "\\fs22 ", "\\\\",    "\\{",        "\\}",         "{\\*\\fldinst",
    };
    const int limit = SafeLineCut::defaultLimit;
    for (const char* a : atoms) {
        const QString atom = QString::fromUtf8(a);
        for (int lead = 0; lead < 24; ++lead) {
            const QString unit = QStringLiteral("x").repeated(lead) + atom + QStringLiteral("abc ");
            QString line;
            while (line.size() < 900)
                line += unit;
            const QStringList pieces = SafeLineCut::split(line, limit);
            ASSERT_EQ(pieces.join(QString()), line) << a << " lead " << lead;
            ASSERT_GT(pieces.size(), 1) << a << " lead " << lead;

            qsizetype cut = 0;
            for (int p = 0; p + 1 < pieces.size(); ++p) {
                EXPECT_LE(pieces[p].size(), limit) << a << " lead " << lead;
                EXPECT_EQ(trailingBackslashes(pieces[p]) % 2, 0) << a << " lead " << lead;
                const QChar first = pieces[p + 1].at(0);
                EXPECT_TRUE(first == u'\\' || first == u'{') << a << " lead " << lead;
                cut += pieces[p].size();
                for (const auto& [start, end] : occurrences(line, atom))
                    EXPECT_FALSE(cut > start && cut < end)
                        << a << " lead " << lead << " cut at " << cut << " inside " << start;
            }
        }
    }
}

TEST(SafeLineCut, CutsBeforeTheLastSafePlaceWithinTheLimitOrNotAtAll)
{
    const struct {
        QString line;
        qsizetype firstPieceLength; // -1: not cut
    } cases[] = {
        // 600 characters with no brace or backslash after the first one: left whole.
        {QStringLiteral("{") + QStringLiteral("a").repeated(599), -1},
        {QStringLiteral("a").repeated(600), -1},
        // A short line is never cut.
        {QStringLiteral("{\\b ") + QStringLiteral("a").repeated(200) + QStringLiteral("}"), -1},
        // A brace exactly at the 255th character is a place to cut.
        {QStringLiteral("a").repeated(254) + QStringLiteral("{") + QStringLiteral("a").repeated(100), 254},
        // One character later it is beyond the limit.
        {QStringLiteral("a").repeated(255) + QStringLiteral("{") + QStringLiteral("a").repeated(100), -1},
        // The "{" of "\{" is not a place to cut: the cut goes before the backslash.
        {QStringLiteral("a").repeated(253) + QStringLiteral("\\{") + QStringLiteral("a").repeated(100), 253},
        // "{\*\fldinst" stays together: the cut goes before its brace.
        {QStringLiteral("a").repeated(100) + QStringLiteral("{\\*\\fldinst PAGE ") +
             QStringLiteral("a").repeated(300),
         100},
    };
    for (const auto& c : cases) {
        const auto cut = SafeLineCut::cutPosition(c.line);
        if (c.firstPieceLength < 0)
            EXPECT_FALSE(cut.has_value()) << c.line.left(40).toStdString();
        else
            EXPECT_EQ(cut.value_or(-1), c.firstPieceLength) << c.line.left(40).toStdString();
    }
}
