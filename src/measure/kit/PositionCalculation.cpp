#include "PositionCalculation.h"

#include "DomainDescription.h"
#include "platform/data/ChangeContext.h"
#include "platform/data/Connection.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Schema.h"
#include "platform/data/SqlErrors.h"
#include "platform/data/TableDef.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <stdexcept>

namespace tvx::measure {

namespace {

const QString kKey = QStringLiteral("NumerRec");

QStringList storedFields(const data::Connection& c, const QString& table)
{
    QStringList out;
    for (const data::FieldDef& f : c.tableDef(table).fields())
        if (f.isStored())
            out << f.name;
    return out;
}

QString selectList(const QStringList& fields)
{
    QStringList quotedFields;
    for (const QString& f : fields)
        quotedFields << data::quoted(f);
    return quotedFields.join(QStringLiteral(", "));
}

FieldValues rowValues(const QSqlQuery& q, const QStringList& fields)
{
    FieldValues row;
    for (int i = 0; i < fields.size(); ++i)
        row.insert(fields[i], q.value(i));
    return row;
}

QString orderOf(const data::Connection& c, const DetailTable& t)
{
    QStringList order;
    if (const data::IndexDef* index = c.tableDef(t.table).index(t.index))
        for (const QString& f : index->fields)
            order << data::quoted(f);
    order << data::quoted(kKey);
    return order.join(QStringLiteral(", "));
}

void update(data::Connection& c, const QString& table, const FieldValues& values, const QVariant& key)
{
    if (values.isEmpty())
        return;
    QStringList sets;
    QVariantList params;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        sets << data::quoted(it.key()) + QStringLiteral(" = ?");
        params << it.value();
    }
    params << key;
    QSqlQuery q = c.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                             .arg(data::quoted(table), sets.join(QStringLiteral(", ")), data::quoted(kKey)),
                         params);
    if (q.numRowsAffected() != 1)
        throw data::DatabaseError(QStringLiteral("Rekord tabeli %1 o numerze %2 nie istnieje: został usunięty "
                                                 "przez innego użytkownika.")
                                      .arg(table, key.toString()));
}

/// The condition that picks the rows of `t` belonging to one position (bound
/// as the single parameter): its link to the position, or through the rows of
/// its master up to the position for a detail of a detail.
QString belongsToPosition(const DomainDescription& domain, const DetailTable& t)
{
    if (t.master.compare(domain.positionTable, Qt::CaseInsensitive) == 0)
        return data::quoted(t.linkField) + QStringLiteral(" = ?");
    const DetailTable* master = domain.detail(t.master);
    if (!master)
        throw std::logic_error("a detail table's master is neither the positions nor a detail table");
    return QStringLiteral("%1 IN (SELECT %2 FROM %3 WHERE %4)")
        .arg(data::quoted(t.linkField), data::quoted(kKey), data::quoted(master->table),
             belongsToPosition(domain, *master));
}

} // namespace

QVariant methodKeyOfPosition(const data::Connection& c, const DomainDescription& domain,
                             const QVariant& positionKey)
{
    QSqlQuery q = c.exec(QStringLiteral("SELECT S.%1 FROM %2 P JOIN %3 S ON S.%4 = P.%5 WHERE P.%4 = ?")
                             .arg(data::quoted(QStringLiteral("NrMetody")), data::quoted(domain.positionTable),
                                  data::quoted(QStringLiteral("ZAKRESZLECENIA")), data::quoted(kKey),
                                  data::quoted(QStringLiteral("NrZleceniaZakr"))),
                         {positionKey});
    return q.next() ? q.value(0) : QVariant();
}

CalcRequest readCalcRequest(const data::Connection& c, const DomainDescription& domain,
                            const QVariant& positionKey, const MethodSettings& method)
{
    CalcRequest request;
    request.method = method;
    const QStringList positionFields = storedFields(c, domain.positionTable);
    QSqlQuery p = c.exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                             .arg(selectList(positionFields), data::quoted(domain.positionTable), data::quoted(kKey)),
                         {positionKey});
    if (!p.next())
        throw data::DatabaseError(QStringLiteral("Stanowisko o numerze %1 nie istnieje w tabeli %2.")
                                      .arg(positionKey.toString(), domain.positionTable));
    request.position = rowValues(p, positionFields);
    for (const DetailTable& t : domain.computedDetails()) {
        const QStringList fields = storedFields(c, t.table);
        QSqlQuery rows = c.exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4")
                                    .arg(selectList(fields), data::quoted(t.table), belongsToPosition(domain, t),
                                         orderOf(c, t)),
                                {positionKey});
        QList<FieldValues>& list = request.rows[t.table];
        while (rows.next())
            list << rowValues(rows, fields);
    }
    return request;
}

void storeCalcOutcome(data::Connection& c, const DomainDescription& domain, const CalcRequest& request,
                      const CalcOutcome& outcome)
{
    if (!outcome.ok())
        throw std::logic_error("a computation that failed cannot be stored");
    for (auto it = outcome.rows.cbegin(); it != outcome.rows.cend(); ++it)
        if (it.value().size() != request.rows.value(it.key()).size())
            throw std::logic_error("the computed rows do not match the rows read for the computation");
    // A position an issued report holds keeps its results.
    c.guards().checkLocks(c, domain.positionTable, request.position);
    data::Transaction tx(c);
    const data::ChangeOperation calculation(c, QString::fromUtf8(data::operations::kCalculate));
    for (auto it = outcome.rows.cbegin(); it != outcome.rows.cend(); ++it) {
        const QList<FieldValues>& read = request.rows[it.key()];
        for (int r = 0; r < it.value().size(); ++r)
            update(c, it.key(), it.value()[r], read[r].value(kKey));
    }
    update(c, domain.positionTable, outcome.position, request.position.value(kKey));
    tx.commit();
}

CalcOutcome computeAndStore(data::Connection& c, const DomainDescription& domain, const QVariant& positionKey)
{
    const MethodSettings method = readMethodSettings(c, methodKeyOfPosition(c, domain, positionKey));
    const CalcRequest request = readCalcRequest(c, domain, positionKey, method);
    CalcOutcome outcome = domain.calculate(request);
    if (outcome.ok())
        storeCalcOutcome(c, domain, request, outcome);
    return outcome;
}

void markNotComputed(data::Connection& c, const DomainDescription& domain, const QVariant& positionKey)
{
    c.guards().checkLocks(c, domain.positionTable, {{kKey, positionKey}});
    data::Transaction tx(c);
    for (const DetailTable& t : domain.computedDetails()) {
        if (t.computedFields.isEmpty())
            continue;
        QStringList sets;
        for (const QString& f : t.computedFields)
            sets << data::quoted(f) + QStringLiteral(" = NULL");
        c.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                   .arg(data::quoted(t.table), sets.join(QStringLiteral(", ")), belongsToPosition(domain, t)),
               {positionKey});
    }
    if (!domain.positionOutputs.isEmpty()) {
        QStringList sets;
        for (const QString& f : domain.positionOutputs)
            sets << data::quoted(f) + QStringLiteral(" = NULL");
        c.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                   .arg(data::quoted(domain.positionTable), sets.join(QStringLiteral(", ")), data::quoted(kKey)),
               {positionKey});
    }
    tx.commit();
}

QStringList resultMarkers(const DomainDescription& domain)
{
    QStringList fields;
    for (const ExposureIndex& i : domain.indices)
        fields << i.valueField;
    if (!domain.mainResultField.isEmpty() && !fields.contains(domain.mainResultField) && !mainResultRows(domain))
        fields.prepend(domain.mainResultField);
    return fields;
}

namespace {

bool filled(const QVariant& v)
{
    return !v.isNull() && !v.toString().isEmpty();
}

} // namespace

bool isComputed(const DomainDescription& domain, const FieldValues& position)
{
    for (const QString& f : resultMarkers(domain))
        if (filled(position.value(f)))
            return true;
    return false;
}

const DetailTable* mainResultRows(const DomainDescription& domain)
{
    if (domain.mainResultField.isEmpty())
        return nullptr;
    for (const DetailTable& t : domain.details)
        if (t.computed && t.computedFields.contains(domain.mainResultField, Qt::CaseInsensitive))
            return &t;
    return nullptr;
}

bool isComputed(const DomainDescription& domain, const CalcRequest& request)
{
    if (isComputed(domain, request.position))
        return true;
    const DetailTable* rows = mainResultRows(domain);
    if (!rows)
        return false;
    for (const FieldValues& row : request.rows.value(rows->table))
        if (filled(row.value(domain.mainResultField)))
            return true;
    return false;
}

bool hasStoredResults(const data::Connection& c, const DomainDescription& domain, const QVariant& positionKey)
{
    const DetailTable* rows = mainResultRows(domain);
    if (!rows)
        return false;
    QSqlQuery q = c.exec(QStringLiteral("SELECT 1 FROM %1 WHERE %2 AND %3 IS NOT NULL LIMIT 1")
                             .arg(data::quoted(rows->table), belongsToPosition(domain, *rows),
                                  data::quoted(domain.mainResultField)),
                         {positionKey});
    return q.next();
}

} // namespace tvx::measure
