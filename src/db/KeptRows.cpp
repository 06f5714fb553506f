#include "KeptRows.h"

#include "BatchInsert.h"
#include "platform/data/ChangeLogSql.h"
#include "platform/data/SqlErrors.h"

#include <QSqlQuery>

namespace tvx::db {

namespace {

const QString kTemporary = QStringLiteral("tvx_przenoszone");

QString match(const data::SqlDialect& d, const data::KeptTable& kept, const QString& a, const QString& b)
{
    QStringList same;
    for (const QString& f : kept.identity)
        same << data::sameValueSql(d, a + QLatin1Char('.') + data::quoted(f),
                                   b + QLatin1Char('.') + data::quoted(f));
    return same.join(QStringLiteral(" AND "));
}

} // namespace

void mergeKeptTable(data::Connection& from, data::Connection& to, const data::TableDef& table,
                    const data::KeptTable& kept, KeptConflict conflict)
{
    const data::SqlDialect& d = to.dialect();
    QStringList columns;
    for (const data::FieldDef& f : table.fields())
        if (f.isStored() && f.type != data::FieldType::AutoInc)
            columns << f.name;
    const QString key = table.keyField();
    QStringList quotedColumns;
    for (const QString& c : columns)
        quotedColumns << data::quoted(c);
    const QString list = quotedColumns.join(QStringLiteral(", "));

    to.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(data::quoted(kTemporary)));
    to.exec(data::emptyCopySql(d, table.name(), kTemporary));
    {
        BatchInsert insert(to, kTemporary, QStringList{key} + columns);
        QSqlQuery read = from.exec(QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %1")
                                       .arg(data::quoted(key), list, data::quoted(table.name())));
        QVariantList row;
        while (read.next()) {
            row.clear();
            for (int i = 0; i <= int(columns.size()); ++i)
                row << read.value(i);
            insert.add(row);
        }
        insert.finish();
    }
    const QString target = data::quoted(table.name());
    const QString same = match(d, kept, QStringLiteral("k"), QStringLiteral("t"));
    if (conflict == KeptConflict::TakeSource && !kept.updatable.isEmpty()) {
        QStringList sets;
        for (const QString& f : kept.updatable)
            sets << QStringLiteral("%1 = (SELECT t.%1 FROM %2 t WHERE %3)")
                        .arg(data::quoted(f), data::quoted(kTemporary),
                             match(d, kept, target, QStringLiteral("t")));
        to.exec(QStringLiteral("UPDATE %1 SET %2 WHERE EXISTS (SELECT 1 FROM %3 t WHERE %4)")
                    .arg(target, sets.join(QStringLiteral(", ")), data::quoted(kTemporary),
                         match(d, kept, target, QStringLiteral("t"))));
    }
    QStringList fromTemporary;
    for (const QString& c : quotedColumns)
        fromTemporary << QStringLiteral("t.") + c;
    to.exec(QStringLiteral(
                "INSERT INTO %1 (%2) SELECT %3 FROM %4 t WHERE NOT EXISTS (SELECT 1 FROM %1 k WHERE %5) "
                "ORDER BY t.%6")
                .arg(target, list, fromTemporary.join(QStringLiteral(", ")), data::quoted(kTemporary), same,
                     data::quoted(key)));
    to.exec(QStringLiteral("DROP TABLE %1").arg(data::quoted(kTemporary)));
}

void mergeKeptRows(data::Connection& from, data::Connection& to, const data::Schema& schema,
                   KeptConflict conflict)
{
    for (const data::KeptTable& kept : schema.changeLog().keptTables())
        if (const data::TableDef* table = schema.table(kept.table))
            mergeKeptTable(from, to, *table, kept, conflict);
}

} // namespace tvx::db
