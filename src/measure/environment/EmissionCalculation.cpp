#include "measure/environment/EmissionCalculation.h"

#include "measure/environment/EmissionCalculator.h"
#include "measure/environment/EnvironmentSchema.h"
#include "measure/kit/DomainCatalog.h"
#include "measure/kit/PositionCalculation.h"
#include "platform/data/Connection.h"
#include "platform/data/DatabaseError.h"

#include <QSqlQuery>

namespace tvx::measure::environment {

namespace {

const QString kKey = QStringLiteral("NumerRec");
const QString kPointLink = QStringLiteral("NrHalPPom");

QString text(const FieldValues& row, const char* field)
{
    const QVariant v = row.value(QLatin1String(field));
    return v.isNull() ? QString() : v.toString();
}

QList<EmissionRow> rowsOf(const QList<FieldValues>& rows, const QVariant& pointKey)
{
    QList<EmissionRow> out;
    for (const FieldValues& row : rows)
        if (row.value(kPointLink) == pointKey)
            out << EmissionRow{text(row, "ZrodloHalasu"), text(row, "CzasTp"), text(row, "LAK"), text(row, "LATlo")};
    return out;
}

QVariant valueIf(bool computed, double v)
{
    return computed ? QVariant(v) : QVariant();
}

FieldValues periodFields(const PeriodResult& p, const char* suffix)
{
    const QString s = QLatin1String(suffix);
    return {{QStringLiteral("LAeq") + s, valueIf(p.computed, p.LAeq)},
            {QStringLiteral("ULAeq") + s, valueIf(p.computed, p.ULAeq)},
            {QStringLiteral("LAeq") + s + QStringLiteral("T"), valueIf(p.computed, p.LAeqT)},
            {QStringLiteral("T") + s, valueIf(p.computed, p.T)}};
}

FieldValues emptyPoint()
{
    PeriodResult none;
    FieldValues f = periodFields(none, "D");
    f.insert(periodFields(none, "N"));
    return f;
}

FieldValues rowFields(const EmissionRowResult& r)
{
    return {{QStringLiteral("LAsr"), r.LAsr}, {QStringLiteral("LAek"), r.LAek}, {QStringLiteral("LAsrTlo"), r.LAsrTlo}};
}

FieldValues emptyRow()
{
    return {{QStringLiteral("LAsr"), QVariant()}, {QStringLiteral("LAek"), QVariant()},
            {QStringLiteral("LAsrTlo"), QVariant()}};
}

const DomainDescription& environmentDomain()
{
    return *domainCatalog().built(QStringLiteral("HZ"));
}

} // namespace

CalcOutcome computeEmissionFields(const CalcRequest& request)
{
    const QString points = QLatin1String(kPoints), dayTable = QLatin1String(kDayRows),
                  nightTable = QLatin1String(kNightRows);
    const QList<FieldValues>& pointRows = request.rows.value(points);
    const QList<FieldValues>& dayRows = request.rows.value(dayTable);
    const QList<FieldValues>& nightRows = request.rows.value(nightTable);
    CalcOutcome out;
    out.rows[points] = QList<FieldValues>(pointRows.size(), emptyPoint());
    out.rows[dayTable] = QList<FieldValues>(dayRows.size(), emptyRow());
    out.rows[nightTable] = QList<FieldValues>(nightRows.size(), emptyRow());
    bool anyComputed = false;
    for (int p = 0; p < pointRows.size(); ++p) {
        const QVariant key = pointRows[p].value(kKey);
        EmissionInput in;
        in.method = request.method;
        in.day = rowsOf(dayRows, key);
        in.night = rowsOf(nightRows, key);
        if (in.day.isEmpty() && in.night.isEmpty() && pointRows.size() > 1)
            continue;
        const EmissionOutcome computed = computeEmission(in);
        const QString prefix = pointRows.size() > 1
                                   ? QStringLiteral("Punkt pomiarowy %1: ").arg(text(pointRows[p], "NumPunktuPom"))
                                   : QString();
        for (CalcError w : computed.warnings) {
            w.message.prepend(prefix);
            out.warnings << w;
        }
        if (!computed.ok()) {
            out.error = computed.error;
            out.error->message.prepend(prefix);
            return out;
        }
        const EmissionResult& r = *computed.result;
        FieldValues fields = periodFields(r.day, "D");
        fields.insert(periodFields(r.night, "N"));
        out.rows[points][p] = fields;
        int d = 0, n = 0;
        for (int i = 0; i < dayRows.size(); ++i)
            if (dayRows[i].value(kPointLink) == key)
                out.rows[dayTable][i] = rowFields(r.day.rows[d++]);
        for (int i = 0; i < nightRows.size(); ++i)
            if (nightRows[i].value(kPointLink) == key)
                out.rows[nightTable][i] = rowFields(r.night.rows[n++]);
        out.intermediate.insert(QStringLiteral("k"), r.k);
        out.intermediate.insert(QStringLiteral("uD_") + key.toString(), r.day.u);
        out.intermediate.insert(QStringLiteral("uN_") + key.toString(), r.night.u);
        anyComputed = true;
    }
    if (!anyComputed && !out.error)
        out.error = CalcError(noResultsText());
    return out;
}

CalcRequest pointRequest(const CalcRequest& description, const QVariant& pointKey)
{
    CalcRequest one;
    one.method = description.method;
    one.position = description.position;
    for (const FieldValues& p : description.rows.value(QLatin1String(kPoints)))
        if (p.value(kKey) == pointKey)
            one.rows[QLatin1String(kPoints)] << p;
    for (const char* table : {kDayRows, kNightRows}) {
        QList<FieldValues>& rows = one.rows[QLatin1String(table)];
        for (const FieldValues& r : description.rows.value(QLatin1String(table)))
            if (r.value(kPointLink) == pointKey)
                rows << r;
    }
    return one;
}

namespace {

QVariant descriptionOf(const data::Connection& c, const QVariant& pointKey)
{
    QSqlQuery q = c.exec(QStringLiteral("SELECT NrHalSrZlec FROM HALSRPPOM WHERE NumerRec = ?"), {pointKey});
    if (!q.next())
        throw data::DatabaseError(
            QStringLiteral("Punkt pomiarowy o numerze %1 nie istnieje w tabeli HALSRPPOM.").arg(pointKey.toString()));
    return q.value(0);
}

} // namespace

CalcOutcome computeAndStorePoint(data::Connection& c, const QVariant& pointKey)
{
    const DomainDescription& domain = environmentDomain();
    const QVariant description = descriptionOf(c, pointKey);
    const MethodSettings method = readMethodSettings(c, methodKeyOfPosition(c, domain, description));
    const CalcRequest request = pointRequest(readCalcRequest(c, domain, description, method), pointKey);
    CalcOutcome outcome = domain.calculate(request);
    if (outcome.ok())
        storeCalcOutcome(c, domain, request, outcome);
    return outcome;
}

void markPointNotComputed(data::Connection& c, const QVariant& pointKey)
{
    data::Transaction tx(c);
    for (const char* table : {kDayRows, kNightRows})
        c.exec(QStringLiteral("UPDATE %1 SET LAsr = NULL, LAek = NULL, LAsrTlo = NULL WHERE NrHalPPom = ?")
                   .arg(QLatin1String(table)),
               {pointKey});
    c.exec(QStringLiteral("UPDATE HALSRPPOM SET LAeqD = NULL, ULAeqD = NULL, LAeqDT = NULL, TD = NULL, "
                          "LAeqN = NULL, ULAeqN = NULL, LAeqNT = NULL, TN = NULL WHERE NumerRec = ?"),
           {pointKey});
    tx.commit();
}

} // namespace tvx::measure::environment
