#include "measure/chemical/ChemicalInstrumentCalculation.h"

#include "measure/chemical/ChemicalFieldValues.h"
#include "measure/chemical/ChemicalInstrumentCalculator.h"

namespace tvx::measure::chemical {

namespace {

QList<InstrumentActivity> activities(const CalcRequest& request, const char* table)
{
    QList<InstrumentActivity> out;
    for (const FieldValues& row : request.rows.value(QLatin1String(table)))
        out << InstrumentActivity{fieldNumber(row, "CzasNarazenia"), row.value(QStringLiteral("Stezenie")).toString()};
    return out;
}

} // namespace

CalcOutcome computeChemicalInstrument(const CalcRequest& request)
{
    ChemicalInstrumentInput in;
    in.method = request.method;
    in.activities = activities(request, kInstrumentActivityTable);
    in.processes = activities(request, kInstrumentProcessTable);

    const ChemicalInstrumentOutcome computed = computeChemicalInstrument(in);
    CalcOutcome out;
    if (!computed.ok()) {
        out.error = computed.error;
        return out;
    }
    out.notes = computed.notes;
    const ChemicalInstrumentResult& r = *computed.result;
    out.position = geometricPositionValues(r);
    QList<FieldValues>& nds = out.rows[QLatin1String(kInstrumentActivityTable)];
    for (const InstrumentActivityResult& a : r.activities)
        nds << FieldValues{{QStringLiteral("Xg"), a.Xg},
                           {QStringLiteral("GG"), storedNumber(a.GG)},
                           {QStringLiteral("DG"), storedNumber(a.DG)}};
    QList<FieldValues>& shortTerm = out.rows[QLatin1String(kInstrumentProcessTable)];
    for (const InstrumentActivityResult& a : r.processes)
        shortTerm << FieldValues{{QStringLiteral("Xg"), a.Xg}, {QStringLiteral("UXg"), storedNumber(a.UXg)}};
    out.intermediate = {{QStringLiteral("c"), r.c},         {QStringLiteral("k"), r.k},
                        {QStringLiteral("sumT"), r.sumT},   {QStringLiteral("sumXT"), r.sumXT},
                        {QStringLiteral("sumU2"), r.sumU2}};
    if (r.XgValue)
        out.intermediate.insert(QStringLiteral("XgValue"), *r.XgValue);
    return out;
}

} // namespace tvx::measure::chemical
