#include "measure/dust/DustFieldValues.h"

#include "measure/chemical/ChemicalFieldValues.h"

#include <limits>

namespace tvx::measure::dust {

QList<ControlFilter> controlFilters(const CalcRequest& request, const char* table)
{
    const double missing = std::numeric_limits<double>::quiet_NaN();
    QList<ControlFilter> out;
    for (const FieldValues& row : request.rows.value(QLatin1String(table)))
        out << ControlFilter{chemical::fieldNumber(row, "Mo").value_or(missing),
                             chemical::fieldNumber(row, "Mk").value_or(missing)};
    return out;
}

void storeFractionIndex(FieldValues& position, const FractionIndex& index, const char* suffix)
{
    const QString s = QLatin1String(suffix);
    position.insert(QStringLiteral("Te") + s, chemical::storedNumber(index.Te));
    position.insert(QStringLiteral("Cw") + s, chemical::storedText(index.Cw));
    position.insert(QStringLiteral("UCw") + s, chemical::storedNumber(index.UCw));
    position.insert(QStringLiteral("KCw") + s, chemical::storedNumber(index.KCw));
}

void noteIndexValues(QVariantMap& intermediate, const FractionIndex& total, const FractionIndex& second)
{
    if (total.CwValue)
        intermediate.insert(QStringLiteral("CwCValue"), *total.CwValue);
    if (second.CwValue)
        intermediate.insert(QStringLiteral("CwRValue"), *second.CwValue);
}

} // namespace tvx::measure::dust
