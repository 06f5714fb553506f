#include "PositionCalculation.h"

#include "DomainDescription.h"
#include "platform/data/ChangeContext.h"
#include "platform/data/Connection.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Schema.h"
#include "platform/data/SqlDialect.h"
#include "platform/data/SqlErrors.h"
#include "platform/data/TableDef.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <stdexcept>

namespace tvx::measure {

namespace {

const QString kKey = QStringLiteral("NumerRec");

/// The stored fields of `table`, in the order a FieldValues map keeps its
/// keys, so that a row read in this order is built by appending.
QStringList storedFields(const data::Connection& c, const QString& table)
{
    QStringList out;
    for (const data::FieldDef& f : c.tableDef(table).fields())
        if (f.isStored())
            out << f.name;
    std::sort(out.begin(), out.end());
    return out;
}

QString selectList(const QStringList& fields)
{
    QStringList quotedFields;
    for (const QString& f : fields)
        quotedFields << data::quoted(f);
    return quotedFields.join(QStringLiteral(", "));
}

/// The current row of `q` under the names `fields` (in the map's order).
/// `previous`, a row read before under the same names, lends its keys: the
/// map is copied and its values replaced, with no key compared again.
FieldValues rowValues(const QSqlQuery& q, const QStringList& fields, const FieldValues* previous = nullptr)
{
    if (previous && previous->size() == fields.size()) {
        FieldValues row = *previous;
        int i = 0;
        for (auto it = row.begin(); it != row.end(); ++it)
            it.value() = q.value(i++);
        return row;
    }
    FieldValues row;
    for (int i = 0; i < fields.size(); ++i)
        row.insert(row.cend(), fields[i], q.value(i));
    return row;
}

/// Lets a kept statement go of its rows on every way out, so it holds no
/// read lock until its next use.
struct Finished {
    QSqlQuery& query;
    ~Finished() { query.finish(); }
};

/// Booleans are stored as 0/1, as Connection::exec binds them.
QVariant bindable(const QVariant& v)
{
    return v.typeId() == QMetaType::Bool ? QVariant(v.toBool() ? 1 : 0) : v;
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

/// The UPDATE of `fields` of one row of `table`, kept prepared on the
/// connection: every row of a computation sets the same fields.
data::Connection::KeptStatement& updateStatement(const data::Connection& c, const QString& table,
                                                 const QStringList& fields)
{
    return c.kept(QStringLiteral("calc-update\n%1\n%2").arg(table, fields.join(QLatin1Char('\n'))), [&] {
        QStringList sets;
        for (const QString& f : fields)
            sets << data::quoted(f) + QStringLiteral(" = ?");
        // The row's version is raised here, as every write of a record does,
        // rather than by the table's trigger in a second UPDATE of the row.
        sets << QStringLiteral("%1 = coalesce(%1, 0) + 1")
                    .arg(QLatin1String(data::SqlDialect::kVersionColumn));
        return std::pair{QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                             .arg(data::quoted(table), sets.join(QStringLiteral(", ")), data::quoted(kKey)),
                         fields};
    });
}

void update(data::Connection& c, const QString& table, const FieldValues& values, const QVariant& key)
{
    if (values.isEmpty())
        return;
    data::Connection::KeptStatement& statement = updateStatement(c, table, values.keys());
    QSqlQuery& q = statement.query;
    const Finished done{q};
    int i = 0;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        q.bindValue(i++, bindable(it.value()));
    q.bindValue(i, key);
    c.exec(q);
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
    QSqlQuery& q =
        c.kept(QStringLiteral("calc-method\n") + domain.positionTable, [&] {
             return std::pair{QStringLiteral("SELECT S.%1 FROM %2 P JOIN %3 S ON S.%4 = P.%5 WHERE P.%4 = ?")
                                  .arg(data::quoted(QStringLiteral("NrMetody")),
                                       data::quoted(domain.positionTable),
                                       data::quoted(QStringLiteral("ZAKRESZLECENIA")), data::quoted(kKey),
                                       data::quoted(QStringLiteral("NrZleceniaZakr"))),
                              QStringList()};
         }).query;
    const Finished done{q};
    q.bindValue(0, positionKey);
    c.exec(q);
    return q.next() ? q.value(0) : QVariant();
}

CalcRequest readCalcRequest(const data::Connection& c, const DomainDescription& domain,
                            const QVariant& positionKey, const MethodSettings& method)
{
    CalcRequest request;
    request.method = method;
    // The statements and their field lists are made once per connection.
    data::Connection::KeptStatement& position =
        c.kept(QStringLiteral("calc-position\n") + domain.positionTable, [&] {
            const QStringList fields = storedFields(c, domain.positionTable);
            return std::pair{
                QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                    .arg(selectList(fields), data::quoted(domain.positionTable), data::quoted(kKey)),
                fields};
        });
    {
        QSqlQuery& p = position.query;
        const Finished done{p};
        p.bindValue(0, positionKey);
        c.exec(p);
        if (!p.next())
            throw data::DatabaseError(QStringLiteral("Stanowisko o numerze %1 nie istnieje w tabeli %2.")
                                          .arg(positionKey.toString(), domain.positionTable));
        request.position = rowValues(p, position.names);
    }
    for (const DetailTable& t : domain.computedDetails()) {
        data::Connection::KeptStatement& detail =
            c.kept(QStringLiteral("calc-rows\n%1\n%2").arg(domain.code, t.table), [&] {
                const QStringList fields = storedFields(c, t.table);
                return std::pair{QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4")
                                     .arg(selectList(fields), data::quoted(t.table),
                                          belongsToPosition(domain, t), orderOf(c, t)),
                                 fields};
            });
        QSqlQuery& rows = detail.query;
        const Finished done{rows};
        rows.bindValue(0, positionKey);
        c.exec(rows);
        QList<FieldValues>& list = request.rows[t.table];
        while (rows.next())
            list << rowValues(rows, detail.names, list.isEmpty() ? nullptr : &list.constLast());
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
    // Tables in the order of their names, not the hash's, which changes from one
    // run to the next: the change log then lists one calculation the same way every time.
    QStringList tables = outcome.rows.keys();
    tables.sort();
    for (const QString& table : tables) {
        const QList<FieldValues>& written = outcome.rows[table];
        const QList<FieldValues>& read = request.rows[table];
        for (int r = 0; r < written.size(); ++r)
            update(c, table, written[r], read[r].value(kKey));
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
