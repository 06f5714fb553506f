/*
 * Checks the Windows-1250 conversion helpers. Polish letters map to their expected bytes and back,
 * all 256 byte values survive decoding then encoding, and characters outside the code page become
 * one question mark each.
 */
#include "platform/system/Cp1250.h"

#include <gtest/gtest.h>

TEST(Cp1250, PolishLettersHaveTheirWindowsCodesAndRoundTrip)
{
    const QString letters = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    // The code points of these letters in the Windows-1250 code chart.
    const QByteArray codes("\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF"
                           "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF");
    EXPECT_EQ(tvx::toCp1250(letters), codes);
    EXPECT_EQ(tvx::fromCp1250(codes), letters);
}

TEST(Cp1250, EveryByteSurvivesDecodingAndEncoding)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    // Any byte that decoded to a character encoding differently would break this equality.
    EXPECT_EQ(tvx::toCp1250(tvx::fromCp1250(all)), all);
}

TEST(Cp1250, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach)
{
    // The emoji is a surrogate pair in QString yet yields a single '?'.
    EXPECT_EQ(tvx::toCp1250(QStringLiteral("a€b") + QStringLiteral("ж") + QString::fromUcs4(U"😀")),
              QByteArray("a\x80"
                         "b??"));
}
