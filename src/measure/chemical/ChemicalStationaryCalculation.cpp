#include "measure/chemical/ChemicalStationaryCalculation.h"

#include "measure/chemical/ChemicalFieldValues.h"
#include "measure/chemical/ChemicalStationaryCalculator.h"

#include <limits>

namespace tvx::measure::chemical {

namespace {

const QString kKey = QStringLiteral("NumerRec");

/// Where each sample row of the request went: its row and place among the samples.
struct SamplePlace {
    int row = -1;
    int sample = -1;
};

QList<StationaryActivity> activities(const CalcRequest& request, const char* table, const char* samplesTable,
                                     const char* link, QList<SamplePlace>& places)
{
    QList<StationaryActivity> out;
    const QList<FieldValues>& rows = request.rows.value(QLatin1String(table));
    QHash<qlonglong, int> rowOfKey;
    for (int r = 0; r < rows.size(); ++r) {
        StationaryActivity a;
        a.CzasNarazenia = fieldNumber(rows[r], "CzasNarazenia");
        out << a;
        rowOfKey.insert(rows[r].value(kKey).toLongLong(), r);
    }
    const double missing = std::numeric_limits<double>::quiet_NaN();
    for (const FieldValues& s : request.rows.value(QLatin1String(samplesTable))) {
        const qlonglong owner = s.value(QLatin1String(link)).toLongLong();
        SamplePlace place;
        if (rowOfKey.contains(owner)) {
            place.row = rowOfKey.value(owner);
            place.sample = int(out[place.row].samples.size());
            out[place.row].samples << StationarySample{fieldNumber(s, "CzasPob").value_or(missing),
                                                       fieldNumber(s, "Mo").value_or(missing)};
        }
        places << place;
    }
    return out;
}

QList<FieldValues> sampleOutputs(const QList<SamplePlace>& places, const QList<StationaryActivityResult>& rows)
{
    QList<FieldValues> out;
    for (const SamplePlace& p : places) {
        if (p.row < 0) {
            out << FieldValues{}; // a sample of no row of the position: nothing to write
            continue;
        }
        out << FieldValues{{QStringLiteral("X"), storedNumber(rows[p.row].X.value(p.sample))}};
    }
    return out;
}

} // namespace

CalcOutcome computeChemicalStationary(const CalcRequest& request)
{
    const FieldValues& p = request.position;
    ChemicalStationaryInput in;
    in.method = request.method;
    in.PrzeplywC = fieldNumber(p, "PrzeplywC");
    in.PrzeplywCh = fieldNumber(p, "PrzeplywCh");
    in.PrzeliczajNaNorm = fieldBoolean(p, "PrzeliczajNaNorm").value_or(false);
    in.Temp = fieldNumber(p, "Temp");
    in.Cisn = fieldNumber(p, "Cisn");
    QList<SamplePlace> ndsPlaces, shortPlaces;
    in.activities = activities(request, kStationaryActivityTable, kStationarySampleTable, "NrChemStWyniki", ndsPlaces);
    in.processes =
        activities(request, kStationaryProcessTable, kStationaryProcessSampleTable, "NrChemStChWyniki", shortPlaces);

    const ChemicalStationaryOutcome computed = computeChemicalStationary(in);
    CalcOutcome out;
    if (!computed.ok()) {
        out.error = computed.error;
        return out;
    }
    out.notes = computed.notes;
    const ChemicalStationaryResult& r = *computed.result;
    out.position = geometricPositionValues(r);
    QList<FieldValues>& nds = out.rows[QLatin1String(kStationaryActivityTable)];
    for (const StationaryActivityResult& a : r.activities)
        nds << FieldValues{{QStringLiteral("Xg"), storedNumber(a.Xg)},
                           {QStringLiteral("GG"), storedNumber(a.GG)},
                           {QStringLiteral("DG"), storedNumber(a.DG)}};
    QList<FieldValues>& shortTerm = out.rows[QLatin1String(kStationaryProcessTable)];
    for (const StationaryActivityResult& a : r.processes)
        shortTerm << FieldValues{{QStringLiteral("Xg"), storedNumber(a.Xg)}, {QStringLiteral("UXg"), storedNumber(a.UXg)}};
    out.rows[QLatin1String(kStationarySampleTable)] = sampleOutputs(ndsPlaces, r.activities);
    out.rows[QLatin1String(kStationaryProcessSampleTable)] = sampleOutputs(shortPlaces, r.processes);
    out.intermediate = {{QStringLiteral("f"), r.f},         {QStringLiteral("k"), r.k},
                        {QStringLiteral("sumT"), r.sumT},   {QStringLiteral("sumXT"), r.sumXT},
                        {QStringLiteral("sumU2"), r.sumU2}};
    if (r.XgValue)
        out.intermediate.insert(QStringLiteral("XgValue"), *r.XgValue);
    return out;
}

} // namespace tvx::measure::chemical
