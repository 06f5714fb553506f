#include "DatabaseError.h"

namespace tvx::data {

DatabaseError::DatabaseError(const QString& message, QList<int> codes)
    : std::runtime_error(message.toStdString()), message_(message), codes_(std::move(codes))
{
}

} // namespace tvx::data
