#include "ModuleWiring.h"

#include "TForm1.h"
#include "db/DatabaseModule.h"

namespace tvx::app {

void registerModules(db::DatabaseModule&)
{
    // The core tables are declared by the database module itself; each
    // measurement domain adds its own here when it is built in.
}

void wireForms(TForm1&, db::DatabaseModule&)
{
    // Forms of the clients, orders, methods and later subsystems are wired
    // here as they are built in; until then their buttons stay disabled.
}

} // namespace tvx::app
