#include "FragmentDir.h"

#include "platform/rtf/RtfDocument.h"
#include "platform/rtf/RtfEncoding.h"
#include "platform/rtf/RtfError.h"
#include "platform/rtf/RtfFileStream.h"
#include "platform/rtf/RtfScanner.h"
#include "platform/rtf/RtfWriter.h"
#include "platform/system/Cp1250.h"

#include <QDir>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tvx::rtf;
using tvx::WordMode;
using tvx::test::FragmentDir;

namespace {

QStringList filesIn(const FragmentDir& dir)
{
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

// A streamed document is checked in pieces; wherever the pieces are cut, the
// verdict and its line number are those of the whole document.
TEST(RtfDocumentCheck, PiecesCutAnywhereGiveTheVerdictOfTheWholeDocument)
{
    const char* documents[] = {
        "{\\rtf1\\ansi a}\r\n\r\n",
        "{\\rtf1 \\{ \\} \\\\ \\'b9 \\u321? \\u321\\'a3 \\u-3? x}",
        "{\\rtf1 a\\\r\nb\\fs-24 c}",
        "{\\rtf1 \\bin3 {{{}",
        "{\\rtf1 \\bin3 }}}\\par }",
        "{\\rtf1 \\binx {}",
        "{\\rtf1 x\\'b}",
        "{\\rtf1 abc}}",
        "{\\rtf1 abc}\r\n x",
        " x{\\rtf1 abc}",
        "{\\rtf1 abc\\",
        "{\\rtf1\r\n\\par a\r\n\\par b\r\n\\'zz\\par }",
        "{\\rtf1\r\n{\\f16 a}\r\n}\r\n}",
    };
    for (const char* d : documents) {
        const QString text = QString::fromUtf8(d);
        const RtfCheck whole = RtfScanner::checkDocument(text);
        for (qsizetype a = 0; a <= text.size(); ++a)
            for (qsizetype b = a; b <= text.size(); ++b) {
                RtfDocumentCheck check;
                QString pending = text.left(a);
                pending.remove(0, check.feed(pending));
                pending += text.mid(a, b - a);
                pending.remove(0, check.feed(pending));
                pending += text.mid(b);
                const RtfCheck pieces = check.finish(pending);
                ASSERT_EQ(pieces.ok, whole.ok) << d << " cut at " << a << " and " << b;
                ASSERT_EQ(pieces.problem, whole.problem) << d << " cut at " << a << " and " << b;
            }
    }
}

TEST(RtfEncoding, AppendingEncodesAsCp1250WithEscapesForTheRest)
{
    const char* texts[] = {"", "abc {\\par}", "zażółć gęślą jaźń ZAŻÓŁĆ", "€ – „x” §", "→ ≤ µ", "\xF0\x9F\x98\x80 a",
                           "\xC2\x81\xC2\x83"};
    for (const char* t : texts) {
        const QString text = QString::fromUtf8(t);
        QByteArray out("przed:");
        RtfEncoding::appendEncoded(text, out);
        EXPECT_EQ(out, "przed:" + tvx::toCp1250(RtfEncoding::escapeOutsideCp1250(text))) << t;
        EXPECT_EQ(RtfEncoding::encode(text), out.mid(6)) << t;
    }
    QByteArray arrow;
    RtfEncoding::appendEncoded(QStringLiteral("ą→"), arrow);
    EXPECT_EQ(arrow, QByteArray("\xB9\\u8594?"));
}

TEST(RtfFileStream, WritesTheBytesTheKeptDocumentWouldWrite)
{
    FragmentDir dir;
    RtfDocument document;
    document.append(QStringLiteral("{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f16\\fcharset238 Arial;}}"));
    // Far more than one piece, so escapes and Polish letters fall on the cuts.
    for (int i = 0; i < 20000; ++i)
        document.append(QStringLiteral("{\\f16 Łódź %1 → \\'b9 \\u321? \\{x\\}\\par }").arg(i));
    document.append(QStringLiteral("}"));
    const QString path = dir.file(QStringLiteral("rejestr.rtf"));

    RtfFileStream stream(path);
    for (const QString& line : document.lines())
        stream.appendLine(line);
    EXPECT_FALSE(QFile::exists(path)) << "the file takes its name only when saved";
    stream.save();
    EXPECT_EQ(FragmentDir::read(path), document.encoded());
    EXPECT_EQ(filesIn(dir), QStringList{QStringLiteral("rejestr.rtf")});
}

TEST(RtfFileStream, AnUnbalancedDocumentKeepsThePreviousFileAndNamesItsLine)
{
    FragmentDir dir;
    const QString path = dir.file(QStringLiteral("rejestr.rtf"));
    dir.write(QStringLiteral("rejestr.rtf"), QStringLiteral("poprzedni"));
    {
        RtfFileStream stream(path);
        stream.appendLine(QStringLiteral("{\\rtf1"));
        for (int line = 2; line < 9000; ++line)
            stream.appendLine(line == 7000 ? QStringLiteral("}}") : QStringLiteral("{\\f16 wiersz\\par }"));
        stream.appendLine(QStringLiteral("}"));
        try {
            stream.save();
            ADD_FAILURE() << "an unbalanced document was saved";
        } catch (const RtfError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("(wiersz 7000)"))) << e.message().toStdString();
        }
    }
    EXPECT_EQ(FragmentDir::read(path), QByteArray("poprzedni"));
    EXPECT_EQ(filesIn(dir), QStringList{QStringLiteral("rejestr.rtf")});
}

TEST(RtfFileStream, AFolderThatDoesNotExistIsToldAtOnce)
{
    FragmentDir dir;
    EXPECT_THROW(RtfFileStream(dir.file(QStringLiteral("brak/rejestr.rtf"))), RtfError);
}

TEST(RtfWriter, AStreamedRunWritesWhatAKeptRunWrites)
{
    FragmentDir dir;
    dir.write(QStringLiteral("START.rtf"),
              QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f16\\fcharset238 Arial;}}"));
    dir.write(QStringLiteral("WIERSZ.rtf"), QStringLiteral("\\pard\\intbl{<NAZWA>\\cell}\r\n\\pard\\intbl\\row"));
    RtfWriter w(PolishEscaper(WordMode::Word7OrOlder), {}, dir.path());
    const auto run = [&](const QString& path, bool streamed) {
        w.begin();
        w.fragment(QStringLiteral("START.rtf"));
        if (streamed)
            w.streamTo(path); // what was written before goes to the file too
        for (int i = 0; i < 3000; ++i)
            w.fragment(QStringLiteral("WIERSZ.rtf"),
                       Placeholders().text(QStringLiteral("<NAZWA>"), QStringLiteral("Zakład {%1} Łódź").arg(i)));
        w.emptyParagraphs(1);
        if (streamed) {
            EXPECT_TRUE(w.document().isEmpty());
        }
        w.finish(path);
    };
    run(dir.file(QStringLiteral("trzymany.rtf")), false);
    run(dir.file(QStringLiteral("strumien.rtf")), true);
    EXPECT_EQ(FragmentDir::read(dir.file(QStringLiteral("strumien.rtf"))),
              FragmentDir::read(dir.file(QStringLiteral("trzymany.rtf"))));

    w.begin();
    w.fragment(QStringLiteral("START.rtf"));
    w.streamTo(dir.file(QStringLiteral("inny.rtf")));
    EXPECT_THROW(w.finish(dir.file(QStringLiteral("trzymany.rtf"))), std::logic_error);
    w.begin();
    w.fragment(QStringLiteral("START.rtf"));
    w.streamTo(dir.file(QStringLiteral("porzucony.rtf")));
    EXPECT_THROW(w.streamTo(dir.file(QStringLiteral("drugi.rtf"))), std::logic_error);
    w.begin(); // an abandoned run leaves no file behind
    EXPECT_EQ(filesIn(dir), (QStringList{QStringLiteral("START.rtf"), QStringLiteral("WIERSZ.rtf"),
                                         QStringLiteral("strumien.rtf"), QStringLiteral("trzymany.rtf")}));
}
