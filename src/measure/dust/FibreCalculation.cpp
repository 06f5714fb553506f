#include "measure/dust/FibreCalculation.h"

#include "measure/chemical/ChemicalFieldValues.h"
#include "measure/dust/DustFieldValues.h"
#include "measure/dust/FibreCalculator.h"

#include <limits>

namespace tvx::measure::dust {

using chemical::fieldBoolean;
using chemical::fieldNumber;
using chemical::storedNumber;

namespace {

QList<FieldValues> concentrations(const QList<std::optional<double>>& X)
{
    QList<FieldValues> out;
    for (const std::optional<double>& x : X)
        out << FieldValues{{QStringLiteral("XC"), storedNumber(x)}};
    return out;
}

} // namespace

CalcOutcome computeFibres(const CalcRequest& request)
{
    const double missing = std::numeric_limits<double>::quiet_NaN();
    const FieldValues& p = request.position;
    FibreInput in;
    in.method = request.method;
    in.PrzeplywC = fieldNumber(p, "PrzeplywC");
    in.PrzeplywR = fieldNumber(p, "PrzeplywR");
    in.exposure = {fieldBoolean(p, "CzasPobRow"), fieldNumber(p, "CzasEksp")};
    in.NDSC = fieldNumber(p, "NDSC");
    in.NDSR = fieldNumber(p, "NDSR");
    for (const FieldValues& row : request.rows.value(QLatin1String(kFibreDustTable)))
        in.dust << FilterSample{fieldNumber(row, "CzasPobieraniaC").value_or(missing),
                                fieldNumber(row, "MoC").value_or(missing),
                                fieldNumber(row, "MkC").value_or(missing)};
    for (const FieldValues& row : request.rows.value(QLatin1String(kFibreCountTable)))
        in.fibres << FibreSample{fieldNumber(row, "CzasPobieraniaC").value_or(missing),
                                 fieldNumber(row, "LC").value_or(missing)};
    in.controls = controlFilters(request, kFibreControlTable);

    const FibreOutcome computed = computeFibres(in);
    CalcOutcome out;
    if (!computed.ok()) {
        out.error = computed.error;
        return out;
    }
    out.notes = computed.notes;
    const FibreResult& r = *computed.result;
    storeFractionIndex(out.position, r.dust, "C");
    storeFractionIndex(out.position, r.fibres, "R");
    out.position.insert(QStringLiteral("MSK"), r.MSK);
    out.rows[QLatin1String(kFibreDustTable)] = concentrations(r.dustX);
    out.rows[QLatin1String(kFibreCountTable)] = concentrations(r.fibreX);
    out.intermediate = {{QStringLiteral("k"), r.k}, {QStringLiteral("LOQf"), r.fibreLoq}};
    noteIndexValues(out.intermediate, r.dust, r.fibres);
    return out;
}

} // namespace tvx::measure::dust
