#include "reports/AssessmentSources.h"

#include "platform/data/Schema.h"

namespace tvx::reports {

namespace {

// Noise: 1 = L EX,8h, 2 = L A,max, 3 = L C,peak, each value, uncertainty, multiple.
AssessmentSource noise(const char* domain, const char* table)
{
    return {QLatin1String(domain),
            QLatin1String(table),
            {{"WYNIK1W", "LEX8h"},
             {"WYNIK1U", "ULEX8h"},
             {"WYNIK1K", "KLEX8h"},
             {"WYNIK2W", "LMaks"},
             {"WYNIK2U", "ULMaks"},
             {"WYNIK2K", "KLMaks"},
             {"WYNIK3W", "LCPIK"},
             {"WYNIK3U", "ULCPIK"},
             {"WYNIK3K", "KLCPIK"}}};
}

bool declared(const data::Schema& schema, const AssessmentSource& s)
{
    const data::TableDef* t = schema.table(s.table);
    if (!t)
        return false;
    for (const char* common : {"NumerRec", "NrZleceniaZakr", "Stanowisko", "MiejscePomiarow"})
        if (!t->field(QLatin1String(common)))
            return false;
    for (const auto& c : s.columns)
        if (!t->field(c.second))
            return false;
    return true;
}

} // namespace

QStringList assessmentColumns()
{
    QStringList c;
    for (int i = 1; i <= 4; ++i)
        for (const char* part : {"W", "U", "K"})
            c << QStringLiteral("WYNIK%1%2").arg(i).arg(QLatin1String(part));
    for (int i = 1; i <= 3; ++i)
        c << QStringLiteral("WYNIK%1WTXT").arg(i);
    c << QStringLiteral("Rodzaj") << QStringLiteral("NDSCPyl") << QStringLiteral("NDSRPyl")
      << QStringLiteral("NDSTPyl");
    return c;
}

QList<AssessmentSource> assessmentSources(const data::Schema& schema)
{
    QList<AssessmentSource> sources;
    for (const AssessmentSource& s : {noise("HS", "HALZLEC")})
        if (declared(schema, s))
            sources.append(s);
    return sources;
}

} // namespace tvx::reports
