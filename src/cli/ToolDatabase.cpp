#include "ToolDatabase.h"

#include "app/ModuleWiring.h"
#include "platform/data/DatabaseError.h"
#include "platform/system/AppSettings.h"
#include "platform/system/Paths.h"

#include <QSqlQuery>
#include <QTextStream>

#include <stdexcept>

namespace tvx::cli {

void useHome(const QString& home)
{
    if (!home.isEmpty())
        qputenv("TERVENIX_HOME", home.toUtf8());
    QString error;
    if (!loadSettings(paths::iniFile(), &error))
        throw std::runtime_error(QStringLiteral("Problem z załadowaniem ustawień w pliku ini: %1").arg(error).toStdString());
}

std::unique_ptr<db::DatabaseModule> openToolDatabase(const QString& home, const QString& connectionName)
{
    useHome(home);
    auto database = std::make_unique<db::DatabaseModule>(connectionName);
    app::registerModules(*database);
    database->connectReadOnly(settings());
    if (database->readsRolledBackCopy())
        QTextStream(stderr) << QStringLiteral(
            "Uwaga: baza danych nie została poprawnie zamknięta (pozostał plik dziennika -journal). "
            "Polecenie czyta jej ostatni pełny stan z kopii, samej bazy nie zmienia. "
            "Uruchom Tervenix, aby dokończyć jej naprawę.\n");
    return database;
}

void moveToScopeLine(db::DatabaseModule& database, qint64 id)
{
    QSqlQuery q = database.connection().exec(
        QStringLiteral("SELECT z.NrZlecenia, o.NrKlienta FROM ZAKRESZLECENIA z JOIN ZLECENIE o ON o.NumerRec = z.NrZlecenia "
                       "WHERE z.NumerRec = ?"),
        {id});
    if (!q.next())
        throw data::DatabaseError(QStringLiteral("Nie ma pozycji zakresu zlecenia o numerze %1.").arg(id));
    const QVariant order = q.value(0);
    const QVariant client = q.value(1);
    q.finish();
    if (!database.clients().locate(QStringLiteral("NumerRec"), client)
        || !database.orders().locate(QStringLiteral("NumerRec"), order)
        || !database.scopeLines().locate(QStringLiteral("NumerRec"), id))
        throw data::DatabaseError(QStringLiteral("Nie można odczytać pozycji zakresu zlecenia o numerze %1.").arg(id));
}

} // namespace tvx::cli
