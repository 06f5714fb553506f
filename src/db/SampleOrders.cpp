#include "SampleOrders.h"

namespace tvx::db {

void insertSampleOrderScope(QSqlDatabase&) {}

} // namespace tvx::db
