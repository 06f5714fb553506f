#include "ExposureGroupStore.h"

#include "measure/kit/DomainCatalog.h"
#include "platform/data/Connection.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Table.h"

#include <QSqlQuery>

namespace tvx::compliance {

namespace {

QString groups()
{
    return QString::fromLatin1(kGroupTable);
}

QString results()
{
    return QString::fromLatin1(kGroupResultTable);
}

} // namespace

StoredGroup loadGroup(const data::Connection& connection, qint64 id)
{
    QSqlQuery g = connection.exec(
        QStringLiteral("SELECT NrKlienta, Nazwa, Czynnik, Rodzaj, NDS FROM %1 WHERE NumerRec = ?")
            .arg(groups()),
        {id});
    if (!g.next())
        throw data::DatabaseError(QStringLiteral("Grupa narażenia jednorodnego nr %1 nie istnieje.").arg(id));
    StoredGroup s;
    s.id = id;
    s.client = g.value(0).toLongLong();
    s.name = g.value(1).toString();
    s.agent = g.value(2).toString();
    s.kind = kindFromCode(g.value(3).toString());
    s.limit = g.value(4).toDouble();
    s.input.oel = s.limit;
    s.input.agent = s.agent;
    s.input.limitName = limitName(s.kind);
    QSqlQuery r = connection.exec(QStringLiteral("SELECT Wynik, PonizejGO, Czynnik, NDS, DataPomiaru FROM %1 "
                                                 "WHERE NrGrupy = ? ORDER BY DataPomiaru, NumerRec")
                                      .arg(results()),
                                  {id});
    while (r.next()) {
        s.input.results.push_back(
            {r.value(0).toDouble(), r.value(1).toBool(), r.value(2).toString(), r.value(3).toDouble()});
        s.dates << QDate::fromString(r.value(4).toString().left(10), Qt::ISODate);
    }
    return s;
}

QList<std::tuple<QString, qint64, QString>> sourcesInGroup(const data::Connection& connection, qint64 group)
{
    QList<std::tuple<QString, qint64, QString>> in;
    QSqlQuery q =
        connection.exec(QStringLiteral("SELECT ZrodloDziedzina, ZrodloStanowisko, ZrodloPole FROM %1 "
                                       "WHERE NrGrupy = ? AND ZrodloDziedzina IS NOT NULL")
                            .arg(results()),
                        {group});
    while (q.next())
        in.append({q.value(0).toString(), q.value(1).toLongLong(), q.value(2).toString()});
    return in;
}

int addSourceResults(data::Connection& connection, qint64 group, const QList<SourceResult>& chosen)
{
    data::Table table(connection, results());
    table.setFilter(QStringLiteral("m.NrGrupy = ?"), {group});
    table.open();
    data::Transaction tx(connection);
    for (const SourceResult& s : chosen) {
        table.append();
        table.field(QStringLiteral("NrGrupy")).setValue(group);
        table.field(QStringLiteral("DataPomiaru")).setValue(s.date);
        table.field(QStringLiteral("Osoba")).setValue(s.person.left(64));
        table.field(QStringLiteral("Wynik")).setValue(s.value);
        table.field(QStringLiteral("PonizejGO")).setValue(s.belowLoq);
        table.field(QStringLiteral("Czynnik")).setValue(s.agent.left(255));
        table.field(QStringLiteral("NDS")).setValue(s.limit > 0 ? QVariant(s.limit) : QVariant());
        table.field(QStringLiteral("ZrodloDziedzina")).setValue(s.domain);
        table.field(QStringLiteral("ZrodloStanowisko")).setValue(s.position);
        table.field(QStringLiteral("ZrodloPole")).setValue(s.field);
        table.field(QStringLiteral("ZrodloOpis")).setValue(s.describe().left(255));
        try {
            table.post();
        } catch (...) {
            table.cancel();
            throw;
        }
    }
    tx.commit();
    return int(chosen.size());
}

std::optional<GroupDefaults> defaultsForScopeLine(const data::Connection& connection, qint64 scopeLine)
{
    QSqlQuery q = connection.exec(
        QStringLiteral("SELECT M.Dziedzina, M.Cecha, M.NumerRec, Z.NrZlecenia "
                       "FROM ZAKRESZLECENIA Z JOIN METODYBADLAB M ON (Z.NrMetody = M.NumerRec) "
                       "WHERE Z.NumerRec = ?"),
        {scopeLine});
    if (!q.next())
        return std::nullopt;
    const measure::DomainDescription* domain = measure::domainCatalog().find(q.value(0).toString());
    if (!domain || domain->groupSources.isEmpty())
        return std::nullopt;
    const measure::GroupSource& source = domain->groupSources.first();
    GroupDefaults d;
    d.kind = kindFromCode(source.kind);
    d.method = q.value(2).toLongLong();
    d.order = q.value(3).toLongLong();
    if (!source.ofMethod)
        return d; // the agent and the limit are each position's, not the method's
    d.agent = q.value(1).toString().simplified();
    QSqlQuery limit = connection.exec(
        QStringLiteral("SELECT %1 FROM METODYBADLAB WHERE NumerRec = ?").arg(source.limitField), {d.method});
    if (limit.next())
        d.limit = limit.value(0).toDouble();
    return d;
}

void storeAssessment(data::Connection& connection, qint64 group, const AssessmentResult& result,
                     const QDate& day, qint64 completedBy)
{
    data::Transaction tx(connection);
    if (completedBy > 0)
        connection.exec(QStringLiteral("UPDATE %1 SET NrZlecenia = ? WHERE NumerRec = ?").arg(groups()),
                        {completedBy, group});
    const bool offered = result.intervalMonths > 0;
    connection.exec(
        QStringLiteral("UPDATE %1 SET DataOceny = ?, Werdykt = ?, OkresMiesiace = ?, TerminPomiaru = ? "
                       "WHERE NumerRec = ?")
            .arg(groups()),
        {day.toString(Qt::ISODate), verdictName(result.verdict),
         offered ? QVariant(result.intervalMonths) : QVariant(),
         offered ? QVariant(day.addMonths(result.intervalMonths).toString(Qt::ISODate)) : QVariant(), group});
    tx.commit();
}

} // namespace tvx::compliance
