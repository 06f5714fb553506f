#include "SqlErrors.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

namespace tvx::data {

DatabaseError toDatabaseError(const QSqlError& error, const QString& context)
{
    const QString text = error.text();
    const QString native = error.nativeErrorCode();
    // 2067 = SQLITE_CONSTRAINT_UNIQUE, 1555 = SQLITE_CONSTRAINT_PRIMARYKEY, 23505 = PostgreSQL's unique_violation
    if (native == QLatin1String("2067") || native == QLatin1String("1555") || native == QLatin1String("23505") ||
        text.contains(QLatin1String("UNIQUE constraint failed"))) {
        return DatabaseError(QStringLiteral("Key violation."), {DatabaseError::KeyViolation});
    }
    // 1811 = SQLITE_CONSTRAINT_TRIGGER, P0001 = PostgreSQL's raise_exception:
    // a trigger of the program refused the change and says why.
    if (native == QLatin1String("1811") || native == QLatin1String("P0001")) {
        QString why = error.databaseText().trimmed();
        why.remove(QRegularExpression(QStringLiteral("^(ERROR|BŁĄD):\\s*")));
        why = why.section(QLatin1Char('\n'), 0, 0).trimmed();
        return DatabaseError(why, {DatabaseError::Refused});
    }
    QString message = text.trimmed();
    if (!context.isEmpty())
        message = context + QStringLiteral(": ") + message;
    return DatabaseError(message);
}

QVariant insertedRowId(const QSqlDatabase& db, const QSqlQuery& insert)
{
    if (db.driver()->dbmsType() != QSqlDriver::PostgreSQL)
        return insert.lastInsertId();
    // Not lastval(): the change log's trigger draws from its own sequence
    // after the row is inserted. The inserted table's identity column is asked.
    static const QRegularExpression into(QStringLiteral("^\\s*INSERT\\s+INTO\\s+\"?([A-Za-z_][A-Za-z0-9_]*)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = into.match(insert.lastQuery());
    if (!m.hasMatch())
        return {};
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT currval(pg_get_serial_sequence(table_schema || '.' || table_name, column_name)) "
                             "FROM information_schema.columns WHERE table_schema = current_schema() AND "
                             "table_name = lower(?) AND is_identity = 'YES' ORDER BY ordinal_position LIMIT 1"));
    q.addBindValue(m.captured(1));
    return q.exec() && q.next() ? q.value(0) : QVariant();
}

QString quoted(const QString& identifier)
{
    // Lower case: PostgreSQL folds unquoted names so, SQLite ignores the case
    // of ASCII letters; one spelling then fits both engines and unquoted SQL.
    QString s;
    s.reserve(identifier.size());
    for (QChar c : identifier)
        s += (c >= u'A' && c <= u'Z') ? QChar(c.unicode() + 32) : c;
    s.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

} // namespace tvx::data
