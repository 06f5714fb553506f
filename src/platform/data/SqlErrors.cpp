#include "SqlErrors.h"

#include "Connection.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <optional>

namespace tvx::data {

namespace {

/// An engine failure the user can act on, in Polish, with its code; nullopt
/// for the others. `native`: SQLite's (extended) result code as a number, or
/// PostgreSQL's five-character SQLSTATE.
std::optional<DatabaseError> understood(const QString& native)
{
    int sqlite = -1;
    if (native.size() < 5) {
        bool ok = false;
        const int code = native.toInt(&ok);
        if (ok)
            sqlite = code & 0xff; // the primary result code
    }
    const auto is = [&](int sqliteCode, std::initializer_list<const char*> states) {
        if (sqlite == sqliteCode)
            return true;
        for (const char* state : states)
            if (native == QLatin1String(state))
                return true;
        return false;
    };
    // SQLITE_BUSY, SQLITE_LOCKED; lock_not_available
    if (is(5, {"55P03"}) || sqlite == 6)
        return DatabaseError(
            QStringLiteral("Baza danych jest zajęta: inny komputer lub program zapisuje w niej "
                           "dane dłużej, niż program czeka (%1 s). Nic nie zostało zapisane. "
                           "Spróbuj ponownie za chwilę; jeśli to się powtarza, zakończ pracę "
                           "programu Tervenix na pozostałych komputerach i spróbuj znowu.")
                .arg(Connection::kLockWaitMs / 1000),
            {DatabaseError::Busy});
    // deadlock_detected, serialization_failure
    if (native == QLatin1String("40P01") || native == QLatin1String("40001"))
        return DatabaseError(
            QStringLiteral("Inny komputer w tej samej chwili zmieniał te same rekordy, więc ta "
                           "operacja została wycofana i nic nie zostało zapisane. Spróbuj "
                           "ponownie."),
            {DatabaseError::Conflict});
    // SQLITE_FULL; disk_full, insufficient_resources
    if (is(13, {"53100", "53000"}))
        return DatabaseError(
            QStringLiteral("Brak miejsca na dysku bazy danych: zmiany nie zostały zapisane. "
                           "Zwolnij miejsce na dysku (przy bazie na serwerze: poproś o to jego "
                           "administratora) i spróbuj ponownie."),
            {DatabaseError::DiskFull});
    // SQLITE_NOTADB, SQLITE_CORRUPT
    if (sqlite == 26 || sqlite == 11)
        return DatabaseError(
            QStringLiteral("Plik bazy danych nie jest bazą danych programu Tervenix albo jest "
                           "uszkodzony. Wskaż właściwy plik bazy danych albo przywróć bazę z "
                           "kopii archiwalnej."),
            {DatabaseError::NotADatabase});
    return std::nullopt;
}

} // namespace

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
    if (std::optional<DatabaseError> known = understood(native))
        return *known;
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
