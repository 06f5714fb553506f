#include "MeasureWiring.h"

#include "TForm1.h"
#include "db/DatabaseModule.h"

namespace tvx::app {

void registerMeasureModule(db::DatabaseModule&) {}

void wireMeasureForms(TForm1&, db::DatabaseModule&) {}

} // namespace tvx::app
