#include "Schema.h"

#include "DatabaseError.h"
#include "SqlErrors.h"

#include <QCryptographicHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace tvx::data {

namespace {

// Bookkeeping of the schema a database was last brought up to.
const QString kMetaTable = QStringLiteral("TVX_SCHEMA");

void run(QSqlDatabase& db, const QString& sql, const QVariantList& params = {})
{
    QSqlQuery q(db);
    if (!q.prepare(sql))
        throw toDatabaseError(q.lastError(), sql);
    for (const QVariant& p : params)
        q.addBindValue(p);
    if (!q.exec())
        throw toDatabaseError(q.lastError(), sql);
}

QStringList column(QSqlDatabase& db, const QString& sql, int col)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(sql))
        throw toDatabaseError(q.lastError(), sql);
    QStringList out;
    while (q.next())
        out << q.value(col).toString().toUpper();
    return out;
}

QString columnDefinition(const FieldDef& f)
{
    if (f.type == FieldType::AutoInc)
        return quoted(f.name) + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");
    return quoted(f.name) + QLatin1Char(' ') + sqlTypeOf(f.type);
}

void createTable(QSqlDatabase& db, const TableDef& t)
{
    QStringList cols;
    for (const FieldDef& f : t.fields())
        if (f.isStored())
            cols << columnDefinition(f);
    run(db, QStringLiteral("CREATE TABLE %1 (%2)").arg(quoted(t.name()), cols.join(QStringLiteral(", "))));
}

void addMissingColumns(QSqlDatabase& db, const TableDef& t)
{
    const QStringList existing = column(db, QStringLiteral("PRAGMA table_info(%1)").arg(quoted(t.name())), 1);
    for (const FieldDef& f : t.fields()) {
        if (!f.isStored() || existing.contains(f.name.toUpper()))
            continue;
        // A key cannot be added to an existing table; older tables without one
        // keep addressing rows by rowid.
        if (f.type == FieldType::AutoInc)
            continue;
        run(db, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoted(t.name()), columnDefinition(f)));
    }
}

void createIndexes(QSqlDatabase& db, const TableDef& t)
{
    for (const IndexDef& ix : t.indexes()) {
        QStringList cols;
        for (const QString& c : ix.fields)
            cols << quoted(c);
        run(db, QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3 (%4)")
                    .arg(ix.unique ? QStringLiteral("UNIQUE ") : QString(),
                         quoted(t.name() + QLatin1Char('_') + ix.name), quoted(t.name()),
                         cols.join(QStringLiteral(", "))));
    }
}

QString storedFingerprint(QSqlDatabase& db)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT Wartosc FROM %1 WHERE Klucz = 'fingerprint'").arg(kMetaTable)))
        return {};
    return q.next() ? q.value(0).toString() : QString();
}

} // namespace

QString sqlTypeOf(FieldType type)
{
    switch (type) {
    case FieldType::AutoInc:
    case FieldType::Integer:
    case FieldType::Short:
    case FieldType::Boolean:
        return QStringLiteral("INTEGER");
    case FieldType::Float:
        return QStringLiteral("REAL");
    case FieldType::Graphic:
        return QStringLiteral("BLOB");
    case FieldType::Text:
    case FieldType::Memo:
    case FieldType::Date:
    case FieldType::Time:
        return QStringLiteral("TEXT");
    }
    return QStringLiteral("TEXT");
}

TableDef& Schema::add(const TableDef& table)
{
    for (TableDef& t : tables_) {
        if (t.name().compare(table.name(), Qt::CaseInsensitive) == 0) {
            t = table;
            return t;
        }
    }
    tables_.append(table);
    return tables_.last();
}

const TableDef* Schema::table(const QString& name) const
{
    for (const TableDef& t : tables_)
        if (t.name().compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

QString Schema::fingerprint() const
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (const TableDef& t : tables_) {
        h.addData(t.name().toUtf8());
        for (const FieldDef& f : t.fields())
            if (f.isStored())
                h.addData(QStringLiteral("|%1:%2").arg(f.name).arg(int(f.type)).toUtf8());
        for (const IndexDef& ix : t.indexes())
            h.addData(QStringLiteral("#%1:%2:%3").arg(ix.name, ix.fields.join(',')).arg(ix.unique).toUtf8());
        h.addData(";");
    }
    return QString::fromLatin1(h.result().toHex());
}

bool Schema::isAppliedTo(QSqlDatabase& db) const
{
    return storedFingerprint(db) == fingerprint();
}

void Schema::apply(QSqlDatabase& db) const
{
    const QString wanted = fingerprint();
    if (storedFingerprint(db) == wanted)
        return;

    run(db, QStringLiteral("BEGIN"));
    try {
        run(db, QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (Klucz TEXT PRIMARY KEY, Wartosc TEXT)")
                    .arg(kMetaTable));
        const QStringList existing =
            column(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"), 0);
        for (const TableDef& t : tables_) {
            if (existing.contains(t.name().toUpper()))
                addMissingColumns(db, t);
            else
                createTable(db, t);
            createIndexes(db, t);
        }
        run(db,
            QStringLiteral("INSERT OR REPLACE INTO %1 (Klucz, Wartosc) VALUES ('fingerprint', ?)")
                .arg(kMetaTable),
            {wanted});
        run(db, QStringLiteral("COMMIT"));
    } catch (...) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

} // namespace tvx::data
