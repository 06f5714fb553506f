#include "measure/dust/DustPersonalCalculation.h"

#include "measure/chemical/ChemicalFieldValues.h"
#include "measure/dust/DustFieldValues.h"
#include "measure/dust/DustPersonalCalculator.h"

#include <cmath>
#include <limits>

namespace tvx::measure::dust {

using chemical::fieldBoolean;
using chemical::fieldNumber;
using chemical::storedNumber;

namespace {

const double kMissing = std::numeric_limits<double>::quiet_NaN();

FilterSample filter(const FieldValues& row, const char* time, const char* before, const char* after,
                    double emptyTime)
{
    return {fieldNumber(row, time).value_or(emptyTime), fieldNumber(row, before).value_or(kMissing),
            fieldNumber(row, after).value_or(kMissing)};
}

} // namespace

CalcOutcome computeDustPersonal(const CalcRequest& request)
{
    const FieldValues& p = request.position;
    DustPersonalInput in;
    in.method = request.method;
    in.PrzeplywC = fieldNumber(p, "PrzeplywC");
    in.PrzeplywR = fieldNumber(p, "PrzeplywR");
    in.exposure = {fieldBoolean(p, "CzasPobRow"), fieldNumber(p, "CzasEksp")};
    in.NDSC = fieldNumber(p, "NDSC");
    in.NDSR = fieldNumber(p, "NDSR");
    for (const FieldValues& row : request.rows.value(QLatin1String(kPersonalSampleTable)))
        in.rows << DustSamplingRow{filter(row, "CzasPobieraniaC", "MoC", "MkC", kMissing),
                                   filter(row, "CzasPobieraniaR", "MoR", "MkR", 0.0)};
    in.controls = controlFilters(request, kPersonalControlTable);

    const DustPersonalOutcome computed = computeDustPersonal(in);
    CalcOutcome out;
    if (!computed.ok()) {
        out.error = computed.error;
        return out;
    }
    out.notes = computed.notes;
    const DustPersonalResult& r = *computed.result;
    storeFractionIndex(out.position, r.total, "C");
    storeFractionIndex(out.position, r.respirable, "R");
    out.position.insert(QStringLiteral("MSK"), r.MSK);
    QList<FieldValues>& rows = out.rows[QLatin1String(kPersonalSampleTable)];
    for (int i = 0; i < r.XC.size(); ++i)
        rows << FieldValues{{QStringLiteral("XC"), storedNumber(r.XC[i])},
                            {QStringLiteral("XR"), storedNumber(r.XR[i])}};
    out.intermediate = {{QStringLiteral("k"), r.k},
                        {QStringLiteral("sumTC"), r.totalSums.sumT},
                        {QStringLiteral("sumXTC"), r.totalSums.sumXT},
                        {QStringLiteral("SC"), std::sqrt(r.totalSums.sumU2)},
                        {QStringLiteral("sumTR"), r.respirableSums.sumT},
                        {QStringLiteral("sumXTR"), r.respirableSums.sumXT},
                        {QStringLiteral("SR"), std::sqrt(r.respirableSums.sumU2)}};
    noteIndexValues(out.intermediate, r.total, r.respirable);
    return out;
}

} // namespace tvx::measure::dust
