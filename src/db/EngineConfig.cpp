#include "EngineConfig.h"

#include "platform/system/IniFile.h"

#include <QFileInfo>

namespace tvx::db {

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
