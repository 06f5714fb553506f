#include "methods/DomainLayout.h"

#include <gtest/gtest.h>

using tvx::methods::Budget;
using tvx::methods::domainLayout;

namespace {

struct GroupCase {
    const char* domain;
    int group; ///< 0, 1, 2 = groups 1, 2, 3
    bool shown;
    const char* caption;
    const char* firstField;
    const char* firstLabel;
    const char* firstUnit;
    const char* secondUnit;
    Budget budget;
};

const GroupCase kGroups[] = {
    {"CD", 0, true, "Niepewność pobierania próbki powietrza", "NiepewnoscBwProc", "", "w %", "dm3/min",
     Budget::B},
    {"CD", 1, true, "Niepewność oznaczenia związku w próbce", "NiepewnoscAwProc", "", "w %", "mg", Budget::A},
    {"CD", 2, false, "", "", "", "", "", Budget::None},
    {"HS", 0, true, "Niepewność oprzyrządowania", "NiepewnoscBwProc", "", "w %", "dB", Budget::B},
    {"HS", 1, true, "", "NiepewnoscRozszeLAMAX", "Stand. La,max", "dB", "dB", Budget::None},
    {"HZ", 1, false, "", "", "", "", "", Budget::None},
    {"MU", 1, true, "Dodatkowa składowa niepewności", "NiepewnoscAwProc", "", "w %", "w PMV", Budget::A},
    {"MZ", 1, true, "Niepewność sondy anemometrycznej", "NiepewnoscAwProc", "", "w %", "m/s", Budget::A},
    {"PW", 2, true, "Niepewność oznaczenia włókien na sączku", "NiepewnoscRozszeLAMAX", "", "w %", "włókien",
     Budget::C},
    {"OS", 1, true, "Powtarzalność/Odtwarzalność", "NiepewnoscAwProc", "", "w %", "lx", Budget::A},
    {"IC", 0, true, "Niepewność metody", "NiepewnoscBwProc", "", "w %", "clo", Budget::B},
};

struct FieldCase {
    const char* domain;
    const char* ownUnit;
    const char* quantUnit;
    const char* resultCaption;
    bool multiple;
    bool factor;
    const char* ppmCaption;
    bool ireq;
};

const FieldCase kFields[] = {
    {"GT", "mg/m3", "ppm", "Wskaźnik narażenia (miejsc po przecinku)", true, true,
     "Przelicznik z ppm na mg/m3", false},
    {"PW", "wł./cm3", "mg", "Wskaźnik narażenia (miejsc po przecinku)", true, false,
     "Granica oznaczalnosci (włókien/mm2)", false},
    {"HS", "dB", "dB", "Wskaźnik narażenia (miejsc po przecinku)", true, false, "", false},
    {"MU", "w PMV", "", "Wskaźnik narażenia (miejsc po przecinku)", false, false, "", false},
    {"MZ", "°C", "°C", "Wskaźnik narażenia (miejsc po przecinku)", false, false, "", true},
    {"OE", "lx", "lx", "Średnie natężenie (miejsc po przecinku)", false, false, "", false},
    {"IC", "clo", "clo", "Wskaźnik Icl (miejsc po przecinku)", false, false, "", false},
};

} // namespace

TEST(DomainLayoutTest, GroupsShowTheirDomainsCaptionsUnitsAndBudgets)
{
    for (const GroupCase& c : kGroups) {
        const auto& g = domainLayout(QLatin1String(c.domain)).groups[std::size_t(c.group)];
        const std::string where = std::string(c.domain) + " group " + std::to_string(c.group + 1);
        EXPECT_EQ(g.shown, c.shown) << where;
        if (!c.shown)
            continue;
        EXPECT_EQ(g.caption, QString::fromUtf8(c.caption)) << where;
        EXPECT_EQ(g.percent.field, QLatin1String(c.firstField)) << where;
        EXPECT_EQ(g.percent.label, QString::fromUtf8(c.firstLabel)) << where;
        EXPECT_EQ(g.percent.unit, QString::fromUtf8(c.firstUnit)) << where;
        EXPECT_EQ(g.units.unit, QString::fromUtf8(c.secondUnit)) << where;
        EXPECT_EQ(g.budget, c.budget) << where;
    }
}

TEST(DomainLayoutTest, FieldsFollowTheDomain)
{
    for (const FieldCase& c : kFields) {
        const auto& d = domainLayout(QLatin1String(c.domain));
        EXPECT_EQ(d.ownEstimateUnit, QString::fromUtf8(c.ownUnit)) << c.domain;
        EXPECT_EQ(d.quantLimitUnit, QString::fromUtf8(c.quantUnit)) << c.domain;
        EXPECT_EQ(d.resultPlacesCaption, QString::fromUtf8(c.resultCaption)) << c.domain;
        EXPECT_EQ(d.multiplePlacesEnabled, c.multiple) << c.domain;
        EXPECT_EQ(d.factorFieldsEnabled, c.factor) << c.domain;
        EXPECT_EQ(d.ppmFactorCaption, QString::fromUtf8(c.ppmCaption)) << c.domain;
        EXPECT_EQ(d.ireq, c.ireq) << c.domain;
    }
}

TEST(DomainLayoutTest, EveryDomainOfTheChoiceHasALayoutAndAnUnknownCodeShowsNoGroups)
{
    const QStringList order = tvx::methods::methodDomainOrder();
    EXPECT_EQ(order.size(), 19);
    for (const QString& code : order) {
        EXPECT_EQ(domainLayout(code).code, code);
        EXPECT_FALSE(domainLayout(code).cardName.isEmpty()) << code.toStdString();
        EXPECT_TRUE(domainLayout(code).groups[0].shown) << code.toStdString();
    }
    const auto& unknown = domainLayout(QStringLiteral("XX"));
    for (const auto& g : unknown.groups)
        EXPECT_FALSE(g.shown);
    EXPECT_TRUE(unknown.cardName.isEmpty());
}
