#include "ReportsWiring.h"

#include "TForm1.h"
#include "db/DatabaseModule.h"

namespace tvx::app {

void registerReportsModule(db::DatabaseModule&) {}

void wireReportsForms(TForm1&, db::DatabaseModule&) {}

} // namespace tvx::app
