#include "SqlErrors.h"

#include <QSqlError>

namespace tvx::data {

DatabaseError toDatabaseError(const QSqlError& error, const QString& context)
{
    const QString text = error.text();
    const QString native = error.nativeErrorCode();
    // 2067 = SQLITE_CONSTRAINT_UNIQUE, 1555 = SQLITE_CONSTRAINT_PRIMARYKEY
    if (native == QLatin1String("2067") || native == QLatin1String("1555") ||
        text.contains(QLatin1String("UNIQUE constraint failed"))) {
        return DatabaseError(QStringLiteral("Key violation."), {DatabaseError::KeyViolation});
    }
    QString message = text.trimmed();
    if (!context.isEmpty())
        message = context + QStringLiteral(": ") + message;
    return DatabaseError(message);
}

QString quoted(const QString& identifier)
{
    QString s = identifier;
    s.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

} // namespace tvx::data
