#include "OrderRules.h"

#include "platform/data/Connection.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Table.h"

#include <QSqlQuery>

namespace tvx::orders {

namespace {

void uniqueOrderNumber(data::Table& order)
{
    const data::Field numberField = order.field(QStringLiteral("NumerEwidencyjnyZlecania"));
    const QString number = numberField.asString().trimmed();
    if (number.isEmpty())
        return; // the required field refuses it with its own message
    const data::Field key = order.field(QStringLiteral("NumerRec"));
    const QVariant self = key.isNull() ? QVariant(qint64(-1)) : QVariant(key.asInt64());
    data::Connection& c = order.connection();
    if (!key.isNull()) {
        QSqlQuery stored = c.exec(
            QStringLiteral("SELECT NumerEwidencyjnyZlecania FROM ZLECENIE WHERE NumerRec = ?"), {self});
        if (stored.next() && stored.value(0).toString().trimmed() == number)
            return;
    }
    QSqlQuery other =
        c.exec(QStringLiteral("SELECT k.NazwaSkrocona FROM ZLECENIE z LEFT JOIN KLIENT k ON "
                              "k.NumerRec = z.NrKlienta WHERE UPPER(TRIM(z.NumerEwidencyjnyZlecania)) "
                              "= UPPER(?) AND z.NumerRec <> ?"),
               {number, self});
    if (!other.next())
        return;
    const QString client = other.value(0).toString();
    throw data::DatabaseError(
        QStringLiteral("Numer zlecenia \"%1\" ma już inne zlecenie%2. Każde zlecenie musi mieć własny numer: "
                       "wpisz inny numer zlecenia.")
            .arg(number, client.isEmpty() ? QString() : QStringLiteral(" (klient: %1)").arg(client)));
}

} // namespace

void addOrderRules(data::Connection& connection)
{
    connection.guards().add(QStringLiteral("ZLECENIE"), uniqueOrderNumber);
}

} // namespace tvx::orders
