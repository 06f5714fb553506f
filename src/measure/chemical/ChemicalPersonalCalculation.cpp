#include "measure/chemical/ChemicalPersonalCalculation.h"

#include "measure/chemical/ChemicalPersonalCalculator.h"
#include "platform/system/Formats.h"

#include <cmath>
#include <limits>

namespace tvx::measure::chemical {

namespace {

bool isEmpty(const QVariant& v)
{
    return !v.isValid() || v.isNull() ||
           (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty());
}

// A stored number; empty for an empty field; NaN for a value that is not a
// number, so that the calculator refuses it.
std::optional<double> number(const FieldValues& values, const char* field)
{
    const QVariant v = values.value(QLatin1String(field));
    if (isEmpty(v))
        return std::nullopt;
    if (v.typeId() == QMetaType::QString)
        return formats::parseNumber(v.toString()).value_or(std::numeric_limits<double>::quiet_NaN());
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : std::numeric_limits<double>::quiet_NaN();
}

// A stored boolean; also the texts a reader of typed values may hand over
// ("Tak"/"Nie", "true"/"false", "1"/"0"). Any other text counts as empty.
std::optional<bool> boolean(const FieldValues& values, const char* field)
{
    const QVariant v = values.value(QLatin1String(field));
    if (isEmpty(v))
        return std::nullopt;
    if (v.typeId() != QMetaType::QString)
        return v.toBool();
    const QString t = v.toString().trimmed().toLower();
    if (t == QLatin1String("tak") || t == QLatin1String("true") || t == QLatin1String("1"))
        return true;
    if (t == QLatin1String("nie") || t == QLatin1String("false") || t == QLatin1String("0"))
        return false;
    return std::nullopt;
}

QList<AirSample> samples(const CalcRequest& request, const char* table, const char* massField)
{
    QList<AirSample> out;
    const double missing = std::numeric_limits<double>::quiet_NaN();
    for (const FieldValues& row : request.rows.value(QLatin1String(table))) {
        out.append(AirSample{number(row, "CzasPobierania").value_or(missing),
                             number(row, massField).value_or(missing)});
    }
    return out;
}

QVariant stored(const std::optional<double>& v)
{
    return v ? QVariant(*v) : QVariant();
}

QVariant storedText(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

} // namespace

CalcOutcome computeChemicalPersonal(const CalcRequest& request)
{
    const FieldValues& p = request.position;
    ChemicalPersonalInput in;
    in.method = request.method;
    in.PrzeplywC = number(p, "PrzeplywC");
    in.PrzeplywCh = number(p, "PrzeplywCh");
    in.CzasPobRow = boolean(p, "CzasPobRow");
    in.CzasEksp = number(p, "CzasEksp");
    in.PrzeliczajNaNorm = boolean(p, "PrzeliczajNaNorm").value_or(false);
    in.Temp = number(p, "Temp");
    in.Cisn = number(p, "Cisn");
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
        {QStringLiteral("TeC"), stored(r.TeC)},         {QStringLiteral("Cw"), storedText(r.Cw)},
        {QStringLiteral("UCw"), stored(r.UCw)},         {QStringLiteral("KCw"), stored(r.KCw)},
        {QStringLiteral("CwChP"), storedText(r.CwChP)}, {QStringLiteral("UCwChP"), stored(r.UCwChP)},
        {QStringLiteral("KCwChP"), stored(r.KCwChP)},   {QStringLiteral("CwChD"), storedText(r.CwChD)},
        {QStringLiteral("UCwChD"), stored(r.UCwChD)},   {QStringLiteral("KCwChD"), stored(r.KCwChD)},
    };
    QList<FieldValues>& nds = out.rows[QLatin1String(kNdsTable)];
    for (const SampleResult& s : r.ndsRows)
        nds.append({{QStringLiteral("XC"), stored(s.X)}});
    QList<FieldValues>& shortTerm = out.rows[QLatin1String(kShortTermTable)];
    for (const SampleResult& s : r.shortTermRows)
        shortTerm.append({{QStringLiteral("XCh"), stored(s.X)}, {QStringLiteral("UXCh"), stored(s.U)}});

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
