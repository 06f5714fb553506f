#include "NoiseCalcJson.h"

#include "measure/noise/NoiseCalculator.h"

#include <QJsonArray>

namespace tvx::cli {

using namespace tvx::measure::noise;

namespace {

QJsonObject errorJson(const tvx::measure::CalcError& e)
{
    return {{QStringLiteral("message"), e.message},
            {QStringLiteral("field"), e.field},
            {QStringLiteral("column"), e.column},
            {QStringLiteral("row"), e.row}};
}

QJsonObject resultJson(const NoiseResult& r)
{
    QJsonArray rows;
    for (const NoiseTaskResult& t : r.rows) {
        rows.append(QJsonObject{{QStringLiteral("LAEQj"), t.LAEQj},
                                {QStringLiteral("LEX8j"), t.LEX8j},
                                {QStringLiteral("LMax"), t.LMax},
                                {QStringLiteral("LPik"), t.LPik},
                                {QStringLiteral("Tm"), t.Tm},
                                {QStringLiteral("uTm"), t.uTm},
                                {QStringLiteral("u1a"), t.u1a},
                                {QStringLiteral("ca"), t.ca},
                                {QStringLiteral("cb"), t.cb},
                                {QStringLiteral("da"), t.da},
                                {QStringLiteral("db"), t.db},
                                {QStringLiteral("levelTerm"), t.levelTerm},
                                {QStringLiteral("durationTerm"), t.durationTerm}});
    }
    return {{QStringLiteral("Te"), r.Te},         {QStringLiteral("LAEQTe"), r.LAEQTe},
            {QStringLiteral("ULAEQTe"), r.ULAEQTe}, {QStringLiteral("LEX8h"), r.LEX8h},
            {QStringLiteral("ULEX8h"), r.ULEX8h},   {QStringLiteral("KLEX8h"), r.KLEX8h},
            {QStringLiteral("LMaks"), r.LMaks},     {QStringLiteral("ULMaks"), r.ULMaks},
            {QStringLiteral("KLMaks"), r.KLMaks},   {QStringLiteral("LCPIK"), r.LCPIK},
            {QStringLiteral("ULCPIK"), r.ULCPIK},   {QStringLiteral("KLCPIK"), r.KLCPIK},
            {QStringLiteral("k"), r.k},             {QStringLiteral("uLEX8h"), r.uLEX8h},
            {QStringLiteral("uLAEQTe"), r.uLAEQTe}, {QStringLiteral("rows"), rows}};
}

} // namespace

CalcJsonOutcome runNoiseCalc(const QJsonObject& input)
{
    CalcJsonOutcome out;
    JsonReader read(QStringLiteral("method"));
    const QJsonObject m = input.value(QStringLiteral("method")).toObject();
    NoiseInput in;
    in.method.NiepewnoscBwProc = read.number(m, QStringLiteral("NiepewnoscBwProc"));
    in.method.NiepewnoscBwJedn = read.number(m, QStringLiteral("NiepewnoscBwJedn"));
    in.method.NiepewnoscRozszeLAMAX = read.number(m, QStringLiteral("NiepewnoscRozszeLAMAX"));
    in.method.NiepewnoscRozszeLCPIK = read.number(m, QStringLiteral("NiepewnoscRozszeLCPIK"));
    in.method.NiepWlasnaLab = read.boolean(m, QStringLiteral("NiepWlasnaLab"));
    in.method.NiepWlasnaProc = read.number(m, QStringLiteral("NiepWlasnaProc"));
    in.method.NiepWlasnaJedn = read.number(m, QStringLiteral("NiepWlasnaJedn"));
    in.method.OblNiepRozsz = read.integer(m, QStringLiteral("OblNiepRozsz"), 1);

    const QJsonValue rowsValue = input.value(QStringLiteral("rows"));
    if (!input.value(QStringLiteral("method")).isObject() || !rowsValue.isArray()) {
        out.status = CalcJsonOutcome::MalformedFile;
        out.problem = QStringLiteral("Plik musi zawierać obiekt \"method\" i tablicę \"rows\".");
        return out;
    }
    JsonReader readRow(QStringLiteral("rows"));
    for (const QJsonValue& v : rowsValue.toArray()) {
        if (!v.isObject()) {
            out.status = CalcJsonOutcome::MalformedFile;
            out.problem = QStringLiteral("Każdy element tablicy \"rows\" musi być obiektem.");
            return out;
        }
        const QJsonObject r = v.toObject();
        in.rows.append(NoiseTaskRow{readRow.text(r, QStringLiteral("OpisCzynnosci")),
                                    readRow.text(r, QStringLiteral("CzasEksp")),
                                    readRow.text(r, QStringLiteral("LAEQi")),
                                    readRow.text(r, QStringLiteral("LAMaks")),
                                    readRow.text(r, QStringLiteral("LCPIK"))});
    }
    if (!read.problem().isEmpty() || !readRow.problem().isEmpty()) {
        out.status = CalcJsonOutcome::MalformedFile;
        out.problem = read.problem().isEmpty() ? readRow.problem() : read.problem();
        return out;
    }

    const NoiseOutcome outcome = computeNoise(in);
    QJsonArray notes;
    for (const auto& w : outcome.warnings)
        notes.append(errorJson(w));
    out.output.insert(QStringLiteral("domain"), QStringLiteral("HS"));
    out.output.insert(QStringLiteral("notes"), notes);
    if (outcome.ok()) {
        out.output.insert(QStringLiteral("result"), resultJson(*outcome.result));
    } else {
        out.status = CalcJsonOutcome::DataError;
        out.output.insert(QStringLiteral("error"), errorJson(*outcome.error));
    }
    return out;
}

} // namespace tvx::cli
