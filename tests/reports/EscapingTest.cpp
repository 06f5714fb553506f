#include "ReportsFixture.h"

#include "platform/rtf/SafeLineCut.h"
#include "reports/ReportAssembly.h"

using tvx::WordMode;
using tvx::reports::assembleReport;
using tvx::reports::ReportTarget;
using tvx::rtf::RtfScanner;
using tvx::rtf::RtfToken;

namespace {

const QString kHostileName = QStringLiteral("Hala {3} \\par Łódź }{ \\'b3 Żółć");

class EscapingTest : public tvx::test::ReportsFixture {
protected:
    void SetUp() override
    {
        ReportsFixture::SetUp();
        order = makeOrder(kHostileName, QStringLiteral("{9}/2026"));
        addLine(order, QStringLiteral("HS"), {QStringLiteral("Jan {Brzęczyszczykiewicz}")});
    }
    QString assemble()
    {
        const QString path = reportPath();
        lastMessages = assembleReport(connection(), ReportTarget::wholeOrder(order), path).messages;
        return readReport(path);
    }

    qint64 order = 0;
    QStringList lastMessages;
};

TEST_F(EscapingTest, DatabaseTextWithBracesAndBackslashesCannotBreakTheDocumentInAnyMode)
{
    // A laboratory's own RTF in a settings text stays as it was written.
    setSetting(QStringLiteral("RaportCialo"), QStringLiteral("KlientTextPrzed"),
               QStringLiteral("{\\b Zleceniodawca} badań:"));
    for (WordMode mode : {WordMode::Word7OrOlder, WordMode::Newer}) {
        SCOPED_TRACE(int(mode));
        tvx::settings().wordMode = mode;
        const QString text = assemble();
        const tvx::rtf::RtfCheck check = RtfScanner::checkDocument(text);
        EXPECT_TRUE(check.ok) << check.problem.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Hala \\{3\\} \\\\par "))) << "braces and backslash escaped";
        EXPECT_TRUE(text.contains(QStringLiteral("\\{9\\}/2026")));
        EXPECT_TRUE(text.contains(QStringLiteral("Jan \\{Brz")));
        EXPECT_TRUE(text.contains(QStringLiteral("{\\b Zleceniodawca} bada")));
        if (mode == WordMode::Newer)
            EXPECT_TRUE(text.contains(QStringLiteral("{\\f16 \\'a3}{\\f16 \\'f3}d{\\f16 \\'9f}"))) << "Łódź";
        else
            EXPECT_TRUE(text.contains(QStringLiteral("Łódź")));
    }
}

TEST_F(EscapingTest, AdvancedModeNeedsAPhraseThatKeepsTheDocumentBalanced)
{
    const struct {
        const char* phrase;
        bool fallsBack;
        QString escapedL; ///< how "Ł" is written
    } cases[] = {
        {"{\\f16\\fs22", false, QStringLiteral("{\\f16\\fs22 \\'a3}")},
        {"{", true, QStringLiteral("{\\f16 \\'a3}")},
        {"{\\f16 }", true, QStringLiteral("{\\f16 \\'a3}")},
        {"\\f16", true, QStringLiteral("{\\f16 \\'a3}")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phrase);
        tvx::settings().wordMode = WordMode::Advanced;
        tvx::settings().phrase = QString::fromLatin1(c.phrase);
        const QString text = assemble();
        EXPECT_TRUE(RtfScanner::checkDocument(text).ok);
        EXPECT_TRUE(text.contains(c.escapedL));
        EXPECT_EQ(lastMessages.size(), c.fallsBack ? 1 : 0)
            << lastMessages.join(QLatin1Char('|')).toStdString();
        if (c.fallsBack && !lastMessages.isEmpty()) {
            EXPECT_TRUE(lastMessages.first().contains(QString::fromLatin1(c.phrase)));
        }
    }
}

TEST_F(EscapingTest, LinesAreCutOnlyBetweenTokens)
{
    tvx::settings().wordMode = WordMode::Newer;
    // A long client name of escapes and braces: its line must be cut many times.
    exec(QStringLiteral("UPDATE KLIENT SET NazwaPelna = ? WHERE NumerRec = (SELECT NrKlienta FROM ZLECENIE "
                        "WHERE NumerRec = ?)"),
         {kHostileName.repeated(8).left(255), order});
    const QString text = assemble();
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // Joined without the line breaks the document reads the same, token for token:
    // no escape, control word or control symbol spans a line break.
    const QString joined = lines.join(QString());
    QList<qsizetype> boundaries;
    qsizetype at = 0;
    for (const QString& line : lines) {
        at += line.size();
        boundaries << at;
        EXPECT_TRUE(line.size() <= tvx::rtf::SafeLineCut::defaultLimit ||
                    !tvx::rtf::SafeLineCut::cutPosition(line).has_value())
            << line.toStdString();
    }
    const QList<RtfToken> tokens = RtfScanner::tokenize(joined);
    qsizetype next = 0;
    for (const RtfToken& token : tokens) {
        EXPECT_NE(token.kind, RtfToken::Kind::Invalid) << joined.mid(token.pos, 20).toStdString();
        if (token.kind == RtfToken::Kind::Text)
            continue; // a line break inside plain text means nothing in RTF
        while (next < boundaries.size() && boundaries[next] <= token.pos)
            ++next;
        if (next < boundaries.size()) {
            EXPECT_GE(boundaries[next], token.pos + token.length)
                << "a line ends inside " << joined.mid(token.pos, token.length).toStdString();
        }
    }
}

} // namespace
