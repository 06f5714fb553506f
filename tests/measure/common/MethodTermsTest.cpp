#include "measure/common/MethodTerms.h"

#include <gtest/gtest.h>

#include <limits>

using tvx::measure::MethodSettings;
using tvx::measure::methodTermsError;

// The first term that is not a number or is negative is named, then the
// uncertainty mode; a usable method gives no error.
TEST(MethodTerms, TheFirstUnusableTermOrTheModeIsNamed)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double first;
        double second;
        int mode;
        const char* field; ///< nullptr: no error
        const char* message;
    } cases[] = {
        {1.5, 0, 2, nullptr, ""},
        {nan, -1, 2, "NiepewnoscBwProc",
         "Wartość NiepewnoscBwProc metody badawczej nie jest poprawną liczbą. Popraw metodę badawczą."},
        {0, -0.5, 2, "NiepWlasnaJedn",
         "Wartość NiepWlasnaJedn metody badawczej wynosi -0,5, a nie może być ujemna. Popraw metodę badawczą."},
        {0, 0, 4, "OblNiepRozsz",
         "Nieznany sposób wyznaczania niepewności w metodzie badawczej (OblNiepRozsz = 4): dozwolone są "
         "wartości 1, 2 i 3. Popraw metodę badawczą."},
        {0, 0, 0, "OblNiepRozsz", nullptr},
        {0, 0, 3, nullptr, ""},
    };
    for (const auto& c : cases) {
        MethodSettings m;
        m.NiepewnoscBwProc = c.first;
        m.NiepWlasnaJedn = c.second;
        m.OblNiepRozsz = c.mode;
        const auto error =
            methodTermsError(m, {{"NiepewnoscBwProc", m.NiepewnoscBwProc}, {"NiepWlasnaJedn", m.NiepWlasnaJedn}});
        if (!c.field) {
            EXPECT_FALSE(error.has_value()) << c.first << " " << c.second << " " << c.mode;
            continue;
        }
        ASSERT_TRUE(error.has_value()) << c.field;
        EXPECT_EQ(error->field, QString::fromLatin1(c.field));
        EXPECT_EQ(error->table, QStringLiteral("METODYBADLAB"));
        if (c.message) {
            EXPECT_EQ(error->message, QString::fromUtf8(c.message));
        }
    }
}
