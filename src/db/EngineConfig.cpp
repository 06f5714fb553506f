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
    out.database = ini.value(QStringLiteral("QuTervenix"), QStringLiteral("Database"), QString()).trimmed();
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
