/*
 * Adapts stored field values to the typed whole-body and hand-arm calculators and back. Each
 * compute function turns the detail rows named by their table into text fields and runs the
 * calculator. On success it maps the results onto position fields, per-row fields in input row
 * order, and an intermediate map of working values. On failure it returns only the error, tagged
 * with the detail table. Empty optionals become null QVariants through stored.
 */
#include "measure/vibration/VibrationCalculation.h"

#include "measure/vibration/HandArmCalculator.h"
#include "measure/vibration/WholeBodyCalculator.h"

namespace tvx::measure::vibration {

namespace {

const QString kWholeBodyRows = QStringLiteral("DRGOGWYNIKI");
const QString kHandArmRows = QStringLiteral("DRGMIWYNIKI");

// An empty optional gives a default QVariant, so the field is written as null rather than 0.
QVariant stored(const std::optional<double>& v)
{
    return v ? QVariant(*v) : QVariant();
}

QString text(const FieldValues& row, const char* field)
{
    const QVariant v = row.value(QLatin1String(field));
    // A null value becomes an empty string instead of being passed through toString, so a blank
    // cell reaches the calculators as empty text.
    return v.isNull() ? QString() : v.toString();
}

CalcError located(CalcError e, const QString& table)
{
    // Only errors tied to a row (row > 0) get the detail table. Method errors at row 0 stay
    // without a table, and a table already set is kept.
    if (e.row > 0 && e.table.isEmpty())
        e.table = table;
    return e;
}

} // namespace

CalcOutcome computeWholeBodyFields(const CalcRequest& request)
{
    WholeBodyInput in;
    in.method = request.method;
    for (const FieldValues& row : request.rows.value(kWholeBodyRows))
        in.rows << WholeBodyTask{text(row, "CzasEksp"), text(row, "Ax"), text(row, "Ay"), text(row, "Az")};
    const WholeBodyOutcome computed = computeWholeBody(in);
    CalcOutcome out;
    if (!computed.ok()) {
        out.error = located(*computed.error, kWholeBodyRows);
        return out;
    }
    out.notes = computed.notes;
    const WholeBodyResult& r = *computed.result;
    // The axis and overall values are stored directly, while AMax, UamAX and KAMax go through
    // stored and are null when there is no short task.
    out.position = {
        {QStringLiteral("Te"), r.Te},       {QStringLiteral("AX8h"), r.x.value}, {QStringLiteral("UAX8h"), r.x.U},
        {QStringLiteral("KAX8h"), r.x.K},   {QStringLiteral("AY8h"), r.y.value}, {QStringLiteral("UAY8h"), r.y.U},
        {QStringLiteral("KAY8h"), r.y.K},   {QStringLiteral("AZ8h"), r.z.value}, {QStringLiteral("UAZ8h"), r.z.U},
        {QStringLiteral("KAZ8h"), r.z.K},   {QStringLiteral("A8h"), r.A8h},      {QStringLiteral("UA8h"), r.UA8h},
        {QStringLiteral("KA8h"), r.KA8h},   {QStringLiteral("AMax"), stored(r.AMax)},
        {QStringLiteral("UamAX"), stored(r.UamAX)}, {QStringLiteral("KAMax"), stored(r.KAMax)},
    };
    // Creating this entry and appending one map per result row keeps the written rows aligned with
    // the rows that were read.
    QList<FieldValues>& rows = out.rows[kWholeBodyRows];
    QVariantList steps;
    for (const WholeBodyTaskResult& t : r.rows) {
        rows << FieldValues{{QStringLiteral("AxSr"), t.AxSr},   {QStringLiteral("AySr"), t.AySr},
                            {QStringLiteral("AzSr"), t.AzSr},   {QStringLiteral("UdzAx"), t.UdzAx},
                            {QStringLiteral("UdzAy"), t.UdzAy}, {QStringLiteral("UdzAz"), t.UdzAz}};
        // Per-row working values go to the intermediate map, not to the stored fields.
        steps << QVariantMap{{QStringLiteral("Tm"), t.Tm}, {QStringLiteral("uTm"), t.uTm}, {QStringLiteral("sx"), t.sx},
                             {QStringLiteral("sy"), t.sy}, {QStringLiteral("sz"), t.sz}};
    }
    // dominant is a single character, carried as a one-character string.
    out.intermediate = {{QStringLiteral("k"), r.k},
                        {QStringLiteral("dominant"), QString(QLatin1Char(r.dominant))},
                        {QStringLiteral("rows"), steps}};
    return out;
}

CalcOutcome computeHandArmFields(const CalcRequest& request)
{
    HandArmInput in;
    in.method = request.method;
    for (const FieldValues& row : request.rows.value(kHandArmRows))
        in.rows << HandArmTask{text(row, "CzasEksp"), text(row, "AxRp"), text(row, "AyRp"), text(row, "AzRp"),
                               text(row, "AxRl"),     text(row, "AyRl"), text(row, "AzRl")};
    const HandArmOutcome computed = computeHandArm(in);
    CalcOutcome out;
    if (!computed.ok()) {
        out.error = located(*computed.error, kHandArmRows);
        return out;
    }
    out.notes = computed.notes;
    const HandArmResult& r = *computed.result;
    // Index h pairs each hand with its suffix: Rp for the first hand, Rl for the second.
    const HandResult* hands[] = {&r.first, &r.second};
    const QString suffixes[] = {QStringLiteral("Rp"), QStringLiteral("Rl")};
    QList<FieldValues>& rows = out.rows[kHandArmRows];
    // One empty map per task is created first, so the loops for both hands insert into the same
    // row maps instead of appending twice.
    for (int i = 0; i < r.Tm.size(); ++i)
        rows << FieldValues{};
    for (int h = 0; h < 2; ++h) {
        const HandResult& hand = *hands[h];
        const QString& s = suffixes[h];
        // Every key is inserted even when its optional is empty, so the null value reaches the
        // record for a hand without results.
        out.position.insert(QStringLiteral("Te") + s, stored(hand.Te));
        out.position.insert(QStringLiteral("A8h") + s, stored(hand.A8h));
        out.position.insert(QStringLiteral("UA8h") + s, stored(hand.UA8h));
        out.position.insert(QStringLiteral("KA8h") + s, stored(hand.KA8h));
        out.position.insert(QStringLiteral("A30m") + s, stored(hand.A30m));
        out.position.insert(QStringLiteral("UA30m") + s, stored(hand.UA30m));
        out.position.insert(QStringLiteral("KA30m") + s, stored(hand.KA30m));
        // computeHand adds a row for each task, so hand.rows is as long as r.Tm and rows[i]
        // exists.
        for (int i = 0; i < hand.rows.size(); ++i) {
            const HandTaskResult& t = hand.rows[i];
            rows[i].insert(QStringLiteral("AxSr") + s, stored(t.AxSr));
            rows[i].insert(QStringLiteral("AySr") + s, stored(t.AySr));
            rows[i].insert(QStringLiteral("AzSr") + s, stored(t.AzSr));
            rows[i].insert(QStringLiteral("Av") + s, stored(t.Av));
            rows[i].insert(QStringLiteral("UdzAv") + s, stored(t.UdzAv));
        }
    }
    QVariantList tm;
    for (double t : r.Tm)
        tm << t;
    out.intermediate = {{QStringLiteral("k"), r.k}, {QStringLiteral("Tm"), tm}};
    return out;
}

} // namespace tvx::measure::vibration
