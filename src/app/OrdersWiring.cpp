#include "OrdersWiring.h"

#include "TForm1.h"
#include "db/DatabaseModule.h"

namespace tvx::app {

void registerOrdersModule(db::DatabaseModule&) {}

void wireOrdersForms(TForm1&, db::DatabaseModule&) {}

} // namespace tvx::app
