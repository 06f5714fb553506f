#include "measure/chemical/ChemicalPersonalCalculation.h"

#include "measure/chemical/ChemicalPersonalCalculator.h"
#include "measure/chemical/ChemicalFieldValues.h"

#include <cmath>
#include <limits>

namespace tvx::measure::chemical {

namespace {

QList<AirSample> samples(const CalcRequest& request, const char* table, const char* massField)
{
    QList<AirSample> out;
    const double missing = std::numeric_limits<double>::quiet_NaN();
    for (const FieldValues& row : request.rows.value(QLatin1String(table))) {
        out.append(AirSample{fieldNumber(row, "CzasPobierania").value_or(missing),
                             fieldNumber(row, massField).value_or(missing)});
    }
    return out;
}

} // namespace

CalcOutcome computeChemicalPersonal(const CalcRequest& request)
{
    const FieldValues& p = request.position;
    ChemicalPersonalInput in;
    in.method = request.method;
    in.PrzeplywC = fieldNumber(p, "PrzeplywC");
    in.PrzeplywCh = fieldNumber(p, "PrzeplywCh");
    in.CzasPobRow = fieldBoolean(p, "CzasPobRow");
    in.CzasEksp = fieldNumber(p, "CzasEksp");
    in.PrzeliczajNaNorm = fieldBoolean(p, "PrzeliczajNaNorm").value_or(false);
    in.Temp = fieldNumber(p, "Temp");
    in.Cisn = fieldNumber(p, "Cisn");
    in.ndsSamples = samples(request, kNdsTable, "MoC");
    in.shortTermSamples = samples(request, kShortTermTable, "MoCh");

    const ChemicalPersonalOutcome computed = computeChemicalPersonal(in);
    CalcOutcome out;
    out.warnings = computed.warnings;
    if (!computed.ok()) {
        out.error = computed.error;
        return out;
    }
    out.notes = computed.notes;
    const ChemicalPersonalResult& r = *computed.result;

    out.position = {
        {QStringLiteral("TeC"), storedNumber(r.TeC)},         {QStringLiteral("Cw"), storedText(r.Cw)},
        {QStringLiteral("UCw"), storedNumber(r.UCw)},         {QStringLiteral("KCw"), storedNumber(r.KCw)},
        {QStringLiteral("CwChP"), storedText(r.CwChP)}, {QStringLiteral("UCwChP"), storedNumber(r.UCwChP)},
        {QStringLiteral("KCwChP"), storedNumber(r.KCwChP)},   {QStringLiteral("CwChD"), storedText(r.CwChD)},
        {QStringLiteral("UCwChD"), storedNumber(r.UCwChD)},   {QStringLiteral("KCwChD"), storedNumber(r.KCwChD)},
    };
    QList<FieldValues>& nds = out.rows[QLatin1String(kNdsTable)];
    for (const SampleResult& s : r.ndsRows)
        nds.append({{QStringLiteral("XC"), storedNumber(s.X)}});
    QList<FieldValues>& shortTerm = out.rows[QLatin1String(kShortTermTable)];
    for (const SampleResult& s : r.shortTermRows)
        shortTerm.append({{QStringLiteral("XCh"), storedNumber(s.X)}, {QStringLiteral("UXCh"), storedNumber(s.U)}});

    out.intermediate = {
        {QStringLiteral("f"), r.f},         {QStringLiteral("k"), r.k},
        {QStringLiteral("sumT"), r.sumT},   {QStringLiteral("sumXT"), r.sumXT},
        {QStringLiteral("sumU2"), r.sumU2}, {QStringLiteral("S"), std::sqrt(r.sumU2)},
    };
    if (r.CwValue)
        out.intermediate.insert(QStringLiteral("CwValue"), *r.CwValue);
    return out;
}

} // namespace tvx::measure::chemical
