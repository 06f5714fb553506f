#include "MethodsWiring.h"

#include "TForm1.h"
#include "db/DatabaseModule.h"

namespace tvx::app {

void registerMethodsModule(db::DatabaseModule&) {}

void wireMethodsForms(TForm1&, db::DatabaseModule&) {}

} // namespace tvx::app
