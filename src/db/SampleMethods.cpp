#include "SampleMethods.h"

namespace tvx::db {

void insertSampleMethods(QSqlDatabase&) {}

} // namespace tvx::db
