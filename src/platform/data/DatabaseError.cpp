#include "DatabaseError.h"

namespace tvx::data {

DatabaseError::DatabaseError(const QString& message, QList<int> codes)
    : std::runtime_error(message.toStdString()), message_(message), codes_(std::move(codes))
{
}

DatabaseError recordLockedError(const QString& table, const QVariant& rowId)
{
    return DatabaseError(
        QStringLiteral("Rekord jest edytowany przez innego użytkownika (tabela %1, rekord %2). "
                       "Spróbuj ponownie, gdy tamten zakończy edycję.")
            .arg(table, rowId.toString()),
        {DatabaseError::RecordLocked});
}

} // namespace tvx::data
