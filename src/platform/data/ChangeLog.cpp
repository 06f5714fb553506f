/*
 * Declares the change log table, writes lines the program itself adds to it, and keeps the
 * registry of followed and kept tables. The columns tableDef declares are the ones the trigger SQL
 * and recordEvent fill by name. ChangeLogDef holds two lists matched by table name regardless of
 * case. Registering a table again replaces its entry where it stands.
 */
#include "ChangeLog.h"

#include "ChangeLogSql.h"
#include "Connection.h"
#include "SqlErrors.h"

namespace tvx::data {

TableDef changelog::tableDef()
{
    TableDef t(QString::fromLatin1(kTable));
    t.autoInc();
    // 23 characters hold exactly a time with milliseconds in that form, which is what
    // changeTimeSql produces on both engines.
    t.text(QStringLiteral("Czas"), 23); // yyyy-MM-dd hh:mm:ss.zzz, local time
    t.text(QStringLiteral("Tabela"), 32);
    t.integer(QStringLiteral("Klucz"));     // rowid of the changed row
    t.integer(QStringLiteral("Nadrzedny")); // the row's link to its master, when it has one
    t.text(QStringLiteral("Rodzaj"), 16);
    t.text(QStringLiteral("Pole"), 64); // empty on the record's own line of an insert or a delete
    t.memo(QStringLiteral("Stara"));
    t.memo(QStringLiteral("Nowa"));
    t.text(QStringLiteral("Operacja"), 32);
    t.text(QStringLiteral("Osoba"), 64);
    t.text(QStringLiteral("Komputer"), 64);
    t.text(QStringLiteral("UzytkownikBazy"), 64);
    t.addIndex(QStringLiteral("Rekord"), {QStringLiteral("Tabela"), QStringLiteral("Klucz")});
    t.addIndex(QStringLiteral("Nadrzedny"), {QStringLiteral("Tabela"), QStringLiteral("Nadrzedny")});
    return t;
}

void changelog::recordEvent(Connection& connection, const QString& kind, const QString& operation,
                            const QString& description, const ChangeContext& who)
{
    const SqlDialect& d = connection.dialect();
    // Only the event columns are filled: table, key, master, field and old value stay NULL, and
    // the description goes into the new value. The time and the server user come from the engine's
    // SQL, not from bound values.
    connection.exec(
        QStringLiteral("INSERT INTO %1 (czas, rodzaj, nowa, operacja, osoba, komputer, uzytkownikbazy) "
                       "VALUES (%2, ?, ?, ?, ?, ?, %3)")
            .arg(quoted(QString::fromLatin1(kTable)), changeTimeSql(d), changeServerUserSql(d)),
        {kind, description, operation, who.person, who.computer});
}

void ChangeLogDef::track(const QString& table, const QString& parentField, const QString& parentTable)
{
    // A table tracked twice keeps its place in the list and takes the newer master link. The match
    // ignores case, so 'Samples' and 'SAMPLES' are one entry.
    for (TrackedTable& t : tracked_) {
        if (t.table.compare(table, Qt::CaseInsensitive) == 0) {
            t = {table, parentField, parentTable};
            return;
        }
    }
    tracked_.append({table, parentField, parentTable});
}

const TrackedTable* ChangeLogDef::tracked(const QString& table) const
{
    for (const TrackedTable& t : tracked_)
        if (t.table.compare(table, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

QStringList ChangeLogDef::childrenOf(const QString& table) const
{
    QStringList out;
    // Tables without a master have an empty parentTable and never match, even when an empty name
    // is asked for.
    for (const TrackedTable& t : tracked_)
        if (!t.parentTable.isEmpty() && t.parentTable.compare(table, Qt::CaseInsensitive) == 0)
            out << t.table;
    return out;
}

void ChangeLogDef::keep(const KeptTable& table)
{
    for (KeptTable& k : kept_) {
        if (k.table.compare(table.table, Qt::CaseInsensitive) == 0) {
            k = table;
            return;
        }
    }
    kept_.append(table);
}

const KeptTable* ChangeLogDef::kept(const QString& table) const
{
    for (const KeptTable& k : kept_)
        if (k.table.compare(table, Qt::CaseInsensitive) == 0)
            return &k;
    return nullptr;
}

} // namespace tvx::data
