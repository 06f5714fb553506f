#include "MasterRow.h"

#include "Connection.h"
#include "DatabaseError.h"
#include "SqlErrors.h"

#include <QSqlQuery>

namespace tvx::data {

void holdMasterRow(const Connection& c, const QString& childTable, const QString& masterTable,
                   const QList<QPair<QString, QVariant>>& match)
{
    QStringList where;
    QVariantList values;
    for (const auto& [field, value] : match) {
        where << quoted(field) + QStringLiteral(" = ?");
        values << value;
    }
    QSqlQuery q = c.exec(c.dialect().masterRowSql(masterTable, where.join(QStringLiteral(" AND "))), values);
    if (q.next())
        return;
    throw DatabaseError(
        QStringLiteral("Nie można dodać rekordu do tabeli %1: rekord nadrzędny w tabeli %2 został "
                       "usunięty przez innego użytkownika. Anuluj dodawanie i odśwież dane.")
            .arg(childTable, masterTable),
        {DatabaseError::MasterMissing});
}

} // namespace tvx::data
