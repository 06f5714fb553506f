#include "platform/rtf/PolishEscaper.h"
#include "platform/rtf/RtfScanner.h"
#include "platform/system/Cp1250.h"

#include <gtest/gtest.h>

using tvx::WordMode;
using tvx::rtf::PolishEscaper;
using tvx::rtf::RtfScanner;

namespace {

struct Letter {
    const char* letter;
    const char* hex; // its cp1250 code, from the Windows-1250 chart
};

const Letter polishLetters[] = {
    {"ę", "ea"}, {"Ę", "ca"}, {"ó", "f3"}, {"Ó", "d3"}, {"ą", "b9"}, {"Ą", "a5"},
    {"ś", "9c"}, {"Ś", "8c"}, {"ł", "b3"}, {"Ł", "a3"}, {"ż", "bf"}, {"Ż", "af"},
    {"ź", "9f"}, {"Ź", "8f"}, {"ć", "e6"}, {"Ć", "c6"}, {"ń", "f1"}, {"Ń", "d1"},
};

QString expected(WordMode mode, const QString& letter, const QString& hex, const QString& phrase)
{
    switch (mode) {
    case WordMode::Newer:
        return QStringLiteral("{\\f16 \\'") + hex + QStringLiteral("}");
    case WordMode::Advanced:
        return phrase + QStringLiteral(" \\'") + hex + QStringLiteral("}");
    default:
        return letter;
    }
}

} // namespace

TEST(PolishEscaper, EachModeWritesEveryPolishLetterAsTheModePrescribes)
{
    const QString phrase = QStringLiteral("{\\f2");
    for (WordMode mode : {WordMode::Word7OrOlder, WordMode::Newer, WordMode::Advanced}) {
        const PolishEscaper escaper(mode, phrase);
        ASSERT_FALSE(escaper.fellBack());
        for (const Letter& l : polishLetters) {
            const QString letter = QString::fromUtf8(l.letter);
            const QString hex = QString::fromLatin1(l.hex);
            ASSERT_EQ(tvx::toCp1250(letter).toHex(), QByteArray(l.hex)) << l.letter;
            const QString want = expected(mode, letter, hex, phrase);
            EXPECT_EQ(escaper.escapePolish(letter), want) << l.letter << " mode " << int(mode);
            EXPECT_EQ(escaper.escapeText(letter), want) << l.letter << " mode " << int(mode);
        }
        EXPECT_EQ(escaper.escapePolish(QStringLiteral("Lex = 85 dB")), QStringLiteral("Lex = 85 dB"));
    }
}

TEST(PolishEscaper, DatabaseTextCannotOpenOrCloseGroups)
{
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"Hala {3}", "Hala \\{3\\}"},
        {"C:\\Dane\\", "C:\\\\Dane\\\\"},
        {"}{", "\\}\\{"},
        {"a\r\nb\nc\rd", "a \\par b \\par c \\par d"},
        {"a\tb", "a\\tab b"},
        {"bell\x07", "bell"},
        {"± 0,5", "± 0,5"},
        {"→", "\\u8594?"},
        {"😀", "\\u-10179?\\u-8704?"},
    };
    for (WordMode mode : {WordMode::Word7OrOlder, WordMode::Newer, WordMode::Advanced}) {
        const PolishEscaper escaper(mode, QStringLiteral("{\\f2"));
        for (const auto& c : cases) {
            const QString out = escaper.escapeText(QString::fromUtf8(c.text));
            EXPECT_EQ(out, QString::fromUtf8(c.escaped)) << c.text;
            EXPECT_TRUE(RtfScanner::isBalanced(out)) << c.text;
        }
        const QString mixed = escaper.escapeText(QStringLiteral("Łódź {Hala 3} \\ źródło"));
        EXPECT_TRUE(RtfScanner::isBalanced(mixed)) << mixed.toStdString();
    }
}

TEST(PolishEscaper, AdvancedModeTakesOnlyAPhraseThatMakesBalancedRtf)
{
    const struct {
        const char* phrase;
        bool usable;
    } cases[] = {
        {"{\\f2", true},        {"{\\f16\\fs22", true}, {"{\\b}{\\f2", true}, {"", false},
        {"{", false},           {"{\\f2 ", false},      {"\\f2", false},      {"{{\\f2", false},
        {"}{\\f2", false},      {"{\\f2}", false},      {"{\\f2\\", false},   {"{\\'b\\f2", false},
        {"{\\f2 tekst", false}, {"{\\u", false},
    };
    for (const auto& c : cases) {
        const QString phrase = QString::fromUtf8(c.phrase);
        const PolishEscaper escaper(WordMode::Advanced, phrase);
        EXPECT_EQ(PolishEscaper::isUsablePhrase(phrase), c.usable) << c.phrase;
        EXPECT_EQ(escaper.fellBack(), !c.usable) << c.phrase;
        if (c.usable) {
            EXPECT_EQ(escaper.mode(), WordMode::Advanced);
            EXPECT_TRUE(escaper.message().isEmpty());
            EXPECT_EQ(escaper.escapePolish(QStringLiteral("ł")), phrase + QStringLiteral(" \\'b3}"));
        } else {
            EXPECT_EQ(escaper.mode(), WordMode::Newer) << c.phrase;
            EXPECT_TRUE(escaper.message().contains(QStringLiteral("Word wersje wyższe."))) << c.phrase;
            EXPECT_EQ(escaper.escapePolish(QStringLiteral("ł")), QStringLiteral("{\\f16 \\'b3}"));
        }
        EXPECT_TRUE(RtfScanner::isBalanced(escaper.escapeText(QStringLiteral("Zażółć gęślą jaźń"))));
    }
}

TEST(PolishEscaper, MemoLinesAreJoinedByParAndKeepOnlyBalancedMarkup)
{
    const PolishEscaper plain(WordMode::Word7OrOlder);
    const PolishEscaper standard(WordMode::Newer);
    const struct {
        const PolishEscaper* escaper;
        const char* memo;
        const char* rtf;
    } cases[] = {
        {&plain, "a\r\nb\r\nc", "a \\par b \\par c"},
        {&plain, "a\nb\n", "a \\par b"},
        {&plain, "", ""},
        {&plain, "Hala {3", "Hala \\{3"},
        {&standard, "{\\b Uwaga:} ł", "{\\b Uwaga:} {\\f16 \\'b3}"},
        {&standard, "{\\b Uwaga:\nciąg dalszy}", "{\\b Uwaga: \\par ci{\\f16 \\'b9}g dalszy}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.escaper->memo(QString::fromUtf8(c.memo)), QString::fromUtf8(c.rtf)) << c.memo;
}
