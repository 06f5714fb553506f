#include "EngineConfig.h"

#include "platform/system/IniFile.h"

#include <QFileInfo>

namespace tvx::db {

namespace {

/// A name that goes into a connection string unquoted: letters, digits and
/// the underscore (a service name also takes - and .), not starting with a
/// digit, at most 63 bytes (the server's limit for names).
bool isPlainName(const QString& name, bool service)
{
    if (name.toUtf8().size() > 63 || name.front().isDigit())
        return false;
    for (const QChar c : name) {
        const bool allowed = c.isLetterOrNumber() || c == QLatin1Char('_') ||
                             (service && (c == QLatin1Char('-') || c == QLatin1Char('.')));
        if (!allowed)
            return false;
    }
    return true;
}

} // namespace

bool readAlias(const QString& engineIni, AliasDefinition& out, QString* error)
{
    auto fail = [error](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    if (!QFileInfo::exists(engineIni))
        return fail(QStringLiteral("Alias QuTervenix nie jest zdefiniowany: brak pliku %1.").arg(engineIni));
    IniFile ini;
    QString readError;
    if (!ini.load(engineIni, &readError))
        return fail(readError);
    out.driver = ini.value(QStringLiteral("QuTervenix"), QStringLiteral("Driver"), QStringLiteral("QSQLITE"))
                     .trimmed();
    const QString section = QStringLiteral("QuTervenix");
    auto value = [&](const char* key) { return ini.value(section, QString::fromLatin1(key), QString()).trimmed(); };
    out.database = value("Database");
    out.server = {};
    if (out.isServer()) {
        out.server.database = out.database;
        out.server.host = value("Host");
        out.server.user = value("User");
        out.server.schema = value("Schema");
        out.server.service = value("Service");
        // Both go into the connection string as they stand: a space or a
        // semicolon there would cut it and send the rest to the server as
        // other settings.
        if (!out.server.schema.isEmpty() && !isPlainName(out.server.schema, false))
            return fail(
                QStringLiteral("Alias QuTervenix: wartość Schema=\"%1\" w pliku %2 nie jest poprawną nazwą "
                               "schematu bazy danych. Nazwa może zawierać litery, cyfry i znak podkreślenia "
                               "(bez spacji, średników i cudzysłowów), nie może zaczynać się cyfrą i może "
                               "mieć najwyżej 63 bajty. Popraw ją w tym pliku.")
                    .arg(out.server.schema, engineIni));
        if (!out.server.service.isEmpty() && !isPlainName(out.server.service, true))
            return fail(
                QStringLiteral("Alias QuTervenix: wartość Service=\"%1\" w pliku %2 nie jest poprawną nazwą "
                               "usługi. Nazwa może zawierać litery, cyfry oraz znaki _ - . (bez spacji i "
                               "średników). Popraw ją w tym pliku.")
                    .arg(out.server.service, engineIni));
        const QString port = value("Port");
        bool ok = true;
        out.server.port = port.isEmpty() ? 0 : port.toInt(&ok);
        if (!ok || out.server.port < 0 || out.server.port > 65535)
            return fail(QStringLiteral("Alias QuTervenix: niepoprawny numer portu \"%1\".").arg(port));
        if (!out.server.service.isEmpty() || !out.database.isEmpty())
            return true;
    }
    if (out.database.isEmpty())
        return fail(
            QStringLiteral(
                "Alias QuTervenix nie jest zdefiniowany w pliku %1 (sekcja [QuTervenix], klucz Database).")
                .arg(engineIni));
    if (out.driver.compare(QStringLiteral("QSQLITE"), Qt::CaseInsensitive) != 0)
        return fail(
            QStringLiteral("Alias QuTervenix: nieobsługiwany sterownik bazy danych \"%1\".").arg(out.driver));
    return true;
}

} // namespace tvx::db
