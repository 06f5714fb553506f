/*
 * Checks the number, date and time formatting and parsing helpers against tables of expected text
 * with a decimal comma, dotted dates and colon-separated times. Rounding is half away from zero,
 * applied to the value's 15-significant-digit form so that 0.7 / 0.8 rounds as the 0,875 it prints
 * as. Parsing accepts only whole-string matches, with surrounding spaces allowed.
 */
#include "platform/system/Formats.h"

#include <gtest/gtest.h>

#include <cmath>

#include <QStringList>

#include <optional>

namespace formats = tvx::formats;

using ::testing::PrintToString;

TEST(Formats, FixedRoundsHalfAwayFromZeroOnFifteenDigitForm)
{
    struct Case {
        double value;
        int decimals;
        const char* expected;
    };
    // 2.675 and 1.005 are stored just below their halves yet round up, since the 15-digit form is
    // rounded. Values rounding to zero lose their sign, while -0.005 still gives -0,01. Seventeen
    // decimals show 15 significant digits and then zeros, and negative decimals count as zero.
    const Case cases[] = {
        {0.125, 2, "0,13"},
        {0.7 / 0.8, 2, "0,88"}, // 0.87499999999999989 prints as 0,875
        {-0.125, 2, "-0,13"},
        {2.675, 2, "2,68"},
        {1.005, 2, "1,01"},
        {0.5, 0, "1"},
        {1.5, 0, "2"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {9.995, 2, "10,00"},
        {99.5, 0, "100"},
        {0.05, 1, "0,1"},
        {0.04, 1, "0,0"},
        {0.0, 2, "0,00"},
        {-0.001, 2, "0,00"},
        {-0.004, 2, "0,00"},
        {-0.005, 2, "-0,01"},
        {0.000001, 2, "0,00"},
        {1234567.891, 1, "1234567,9"},
        {1e20, 2, "100000000000000000000,00"},
        {1.0 / 3.0, 17, "0,33333333333333300"},
        {12.3, -1, "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PrintToString(c.value) + " at " + std::to_string(c.decimals));
        EXPECT_EQ(formats::fixed(c.value, c.decimals), QString::fromUtf8(c.expected));
    }
}

TEST(Formats, GeneralShowsFifteenSignificantDigitsWithoutTrailingZeros)
{
    struct Case {
        double value;
        const char* expected;
    };
    // Up to 15 significant digits print plainly, and negative zero prints as 0. From 1e15 up, and
    // below 1e-5, the text uses an E exponent without a plus sign or leading zeros.
    const Case cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {1.5, "1,5"},
        {-2.25, "-2,25"},
        {0.1 + 0.2, "0,3"},
        {1.0 / 3.0, "0,333333333333333"},
        {100.0, "100"},
        {123456789012345.0, "123456789012345"},
        {1e14, "100000000000000"},
        {0.00001, "0,00001"},
        {1e15, "1E15"},
        {1.5e20, "1,5E20"},
        {0.000001, "1E-6"},
        {-2.5e-7, "-2,5E-7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PrintToString(c.value));
        EXPECT_EQ(formats::general(c.value), QString::fromUtf8(c.expected));
    }
}

TEST(Formats, NumberFollowsDisplayPatternsWithDecimalComma)
{
    struct Case {
        double value;
        const char* pattern;
        const char* expected;
    };
    // '0' is a required digit, '#' an optional one, and '.' marks the decimal comma. Text after
    // the number, bare or quoted, is copied. '#.0' drops the leading zero, so 0.5 gives ,5. The
    // comma goes when no fraction digit is left, as 2.04 with 0.# shows. An empty pattern gives
    // the general form.
    const Case cases[] = {
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {1.0, "0.00", "1,00"},
        {0.125, "0.00", "0,13"},
        {0.7 / 0.8, "0.00", "0,88"},
        {-0.001, "0.00", "0,00"},
        {2.0, "0.#", "2"},
        {2.25, "0.#", "2,3"},
        {2.04, "0.#", "2"},
        {0.12345, "#0.####", "0,1235"},
        {0.1, "#0.####", "0,1"},
        {1.0, "#0.####", "1"},
        {0.5, "#.0", ",5"},
        {12.0, "#.0", "12,0"},
        {3.14159, "0.000", "3,142"},
        {7.0, "00", "07"},
        {1.25, "0.0 dB", "1,3 dB"},
        {-1.25, "0.0' m/s2'", "-1,3 m/s2"},
        {1.5, "", "1,5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PrintToString(c.value) + " with " + c.pattern);
        EXPECT_EQ(formats::number(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.expected));
    }
}

// A typed value's decimals are those its 15-digit form needs, so float
// noise never counts (0,1 + 0,2 needs one); a column of typed values takes
// the decimals of its most precise one, within a least and a most.
TEST(Formats, DecimalsNeededAndCommonDecimalsOfTypedValues)
{
    const struct {
        double value;
        int maximum, decimals;
    } needed[] = {
        {12, 6, 0},
        {12.3, 6, 1},
        {12.405, 6, 3},
        {0.00061, 6, 5},
        {0.1 + 0.2, 6, 1},
        {-0.002, 6, 3},
        {1963.3333333333333, 6, 6},
        {0.0000001, 6, 6},
        {1e20, 6, 0},
    };
    for (const auto& c : needed)
        EXPECT_EQ(tvx::formats::decimalsNeeded(c.value, c.maximum), c.decimals) << c.value;
    // NaN needs no decimals.
    EXPECT_EQ(tvx::formats::decimalsNeeded(std::nan(""), 6), 0);

    // The result is the largest need among the values, raised to the least of 3 and capped at 6;
    // an empty list gives the least.
    EXPECT_EQ(tvx::formats::commonDecimals({12.3, 12.405}, 3, 6), 3);
    EXPECT_EQ(tvx::formats::commonDecimals({12.3, 12.4}, 3, 6), 3);
    EXPECT_EQ(tvx::formats::commonDecimals({0.0006, 0.00061}, 3, 6), 5);
    EXPECT_EQ(tvx::formats::commonDecimals({0.1234567}, 3, 6), 6);
    EXPECT_EQ(tvx::formats::commonDecimals({}, 3, 6), 3);
    // "12,300" beside "12,405": the same decimals for both.
    EXPECT_EQ(tvx::formats::fixed(12.3, tvx::formats::commonDecimals({12.3, 12.405}, 2, 6)),
              QStringLiteral("12,300"));
}

TEST(Formats, DecimalPlacesPatternGivesZeroOrZeroPointZeros)
{
    EXPECT_EQ(formats::decimalPlacesPattern(0), "0");
    // Negative counts give the same pattern as zero.
    EXPECT_EQ(formats::decimalPlacesPattern(-1), "0");
    EXPECT_EQ(formats::decimalPlacesPattern(1), "0.0");
    EXPECT_EQ(formats::decimalPlacesPattern(3), "0.000");
    EXPECT_EQ(formats::number(0.7 / 0.8, formats::decimalPlacesPattern(2)), "0,88");
}

TEST(Formats, DatesAndTimesUseDotsAndColonsAndNullGivesEmpty)
{
    EXPECT_EQ(formats::date(QDate(2024, 3, 5)), "05.03.2024");
    EXPECT_EQ(formats::date(QDate()), "");
    // The time drops its seconds, and a null date or time gives an empty string.
    EXPECT_EQ(formats::time(QTime(8, 5, 59)), "08:05");
    EXPECT_EQ(formats::time(QTime()), "");

    struct Case {
        const char* pattern;
        const char* expected;
    };
    // Pattern letters match regardless of case, '/' prints as a dot while '-' stays, and single
    // letters drop leading zeros. yy gives two digits, and quoted text is copied.
    const Case cases[] = {
        {"dd/mm/yyyy", "05.03.2024"},
        {"DD/MM/YYYY", "05.03.2024"},
        {"d/m/yy", "5.3.24"},
        {"yyyy-mm-dd", "2024-03-05"},
        {"'dnia' dd/mm/yyyy", "dnia 05.03.2024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(formats::dateWithPattern(QDate(2024, 3, 5), QString::fromUtf8(c.pattern)),
                  QString::fromUtf8(c.expected));
    }
    EXPECT_EQ(formats::dateWithPattern(QDate(), "dd/mm/yyyy"), "");
}

TEST(Formats, ParseDateAcceptsOnlyRealDatesWithDotsAndFourDigitYear)
{
    struct Case {
        const char* text;
        QDate expected; // null: rejected
    };
    // Day and month take one or two digits, but the year needs four. The date must exist, so 29.02
    // passes only in a leap year, and any trailing text, even a time, rejects it.
    const Case cases[] = {
        {"05.03.2024", QDate(2024, 3, 5)},
        {"5.3.2024", QDate(2024, 3, 5)},
        {" 05.03.2024 ", QDate(2024, 3, 5)},
        {"29.02.2024", QDate(2024, 2, 29)},
        {"29.02.2023", {}},
        {"31.02.2024", {}},
        {"00.03.2024", {}},
        {"05.13.2024", {}},
        {"05.03.24", {}},
        {"05/03/2024", {}},
        {"05.03.2024x", {}},
        {"05.03.2024 12:00", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = formats::parseDate(QString::fromUtf8(c.text));
        EXPECT_EQ(parsed.has_value(), c.expected.isValid());
        if (parsed && c.expected.isValid()) {
            EXPECT_EQ(*parsed, c.expected);
        }
    }
}

TEST(Formats, ParseTimeAcceptsHoursMinutesAndOptionalSeconds)
{
    struct Case {
        const char* text;
        QTime expected; // null: rejected
    };
    // Hours may have one digit but minutes need two. 24:00 and minute 60 are out of range, and
    // only ':' separates.
    const Case cases[] = {
        {"8:05", QTime(8, 5)},
        {"23:59", QTime(23, 59)},
        {"12:30:15", QTime(12, 30, 15)},
        {" 07:00 ", QTime(7, 0)},
        {"24:00", {}},
        {"12:60", {}},
        {"12:5", {}},
        {"12.30", {}},
        {"12:30x", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = formats::parseTime(QString::fromUtf8(c.text));
        EXPECT_EQ(parsed.has_value(), c.expected.isValid());
        if (parsed && c.expected.isValid()) {
            EXPECT_EQ(*parsed, c.expected);
        }
    }
}

TEST(Formats, ParseNumberIsStrictAndTakesCommaOrPoint)
{
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    // A comma or a point is accepted, once, and one side of it may lack digits but not both. A
    // sign may lead but not repeat or trail, and a lone sign or separator fails. Exponents, spaced
    // thousands and letters are rejected, and 1.234 reads as a decimal.
    const Case cases[] = {
        {"1,5", 1.5},
        {"1.5", 1.5},
        {"-2,25", -2.25},
        {"+3", 3.0},
        {" 7 ", 7.0},
        {",5", 0.5},
        {"5,", 5.0},
        {"-,5", -0.5},
        {"0", 0.0},
        {"1.234", 1.234},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {",", std::nullopt},
        {"1,,2", std::nullopt},
        {"1,2,3", std::nullopt},
        {"1.2,3", std::nullopt},
        {"1 000", std::nullopt},
        {"abc", std::nullopt},
        {"1e5", std::nullopt},
        {"12a", std::nullopt},
        {"--1", std::nullopt},
        {"1-", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formats::parseNumber(QString::fromUtf8(c.text)), c.expected);
    }
    // A 401-digit integer exceeds the double range and is rejected.
    EXPECT_EQ(formats::parseNumber(QStringLiteral("1") + QString(400, u'0')), std::nullopt);
}

TEST(Formats, ParsedNumberShowsAsTyped)
{
    // Values typed with at most 15 significant digits come back as the same text through
    // parseNumber and general.
    for (const char* typed : {"0,88", "-12,5", "1234567,891", "0,00001"}) {
        SCOPED_TRACE(typed);
        const auto value = formats::parseNumber(QString::fromUtf8(typed));
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(formats::general(*value), QString::fromUtf8(typed));
    }
}
