#include "NoiseStore.h"

#include "measure/common/MethodSettings.h"
#include "platform/data/Connection.h"
#include "platform/data/Table.h"

#include <stdexcept>

namespace tvx::measure::noise {

NoiseMethod noiseMethod(const MethodSettings& m)
{
    NoiseMethod n;
    n.NiepewnoscBwProc = m.NiepewnoscBwProc;
    n.NiepewnoscBwJedn = m.NiepewnoscBwJedn;
    n.NiepewnoscRozszeLAMAX = m.NiepewnoscRozszeLAMAX;
    n.NiepewnoscRozszeLCPIK = m.NiepewnoscRozszeLCPIK;
    n.NiepWlasnaLab = m.NiepWlasnaLab;
    n.NiepWlasnaProc = m.NiepWlasnaProc;
    n.NiepWlasnaJedn = m.NiepWlasnaJedn;
    n.OblNiepRozsz = m.OblNiepRozsz;
    return n;
}

QList<NoiseTaskRow> noiseTaskRows(const data::DataSet& rows)
{
    const int description = rows.fieldIndex(QStringLiteral("OpisCzynnosci"));
    const int durations = rows.fieldIndex(QStringLiteral("CzasEksp"));
    const int levels = rows.fieldIndex(QStringLiteral("LAEQi"));
    const int maxima = rows.fieldIndex(QStringLiteral("LAMaks"));
    const int peaks = rows.fieldIndex(QStringLiteral("LCPIK"));
    QList<NoiseTaskRow> out;
    for (int r = 0; r < rows.recordCount(); ++r)
        out.append({rows.valueAt(r, description).toString(), rows.valueAt(r, durations).toString(),
                    rows.valueAt(r, levels).toString(), rows.valueAt(r, maxima).toString(),
                    rows.valueAt(r, peaks).toString()});
    return out;
}

QList<QPair<QString, double>> positionValues(const NoiseResult& r)
{
    return {{QStringLiteral("Te"), r.Te},           {QStringLiteral("LAEQTe"), r.LAEQTe},
            {QStringLiteral("ULAEQTe"), r.ULAEQTe}, {QStringLiteral("LEX8h"), r.LEX8h},
            {QStringLiteral("ULEX8h"), r.ULEX8h},   {QStringLiteral("KLEX8h"), r.KLEX8h},
            {QStringLiteral("LMaks"), r.LMaks},     {QStringLiteral("ULMaks"), r.ULMaks},
            {QStringLiteral("KLMaks"), r.KLMaks},   {QStringLiteral("LCPIK"), r.LCPIK},
            {QStringLiteral("ULCPIK"), r.ULCPIK},   {QStringLiteral("KLCPIK"), r.KLCPIK}};
}

QList<QPair<QString, double>> taskValues(const NoiseTaskResult& row)
{
    return {{QStringLiteral("LAEQj"), row.LAEQj},
            {QStringLiteral("LEX8j"), row.LEX8j},
            {QStringLiteral("LMax"), row.LMax},
            {QStringLiteral("LPik"), row.LPik}};
}

void storeNoiseResult(data::Table& positions, data::Table& rows, const NoiseResult& result)
{
    if (rows.recordCount() != result.rows.size() || positions.isEmpty())
        throw std::logic_error("the task rows changed since they were read for the computation");
    const int current = rows.recNo();
    try {
        data::Transaction tx(positions.connection());
        for (int r = 0; r < result.rows.size(); ++r) {
            rows.setRecNo(r + 1);
            rows.edit();
            for (const auto& [field, value] : taskValues(result.rows[r]))
                rows.field(field).setValue(value);
            rows.post();
        }
        positions.edit();
        for (const auto& [field, value] : positionValues(result))
            positions.field(field).setValue(value);
        positions.post();
        tx.commit();
    } catch (...) {
        // The transaction is rolled back; the buffers must forget what they posted.
        if (rows.isEditing())
            rows.cancel();
        if (positions.isEditing())
            positions.cancel();
        positions.refresh();
        rows.refresh();
        throw;
    }
    if (current > 0 && current <= rows.recordCount())
        rows.setRecNo(current);
}

} // namespace tvx::measure::noise
