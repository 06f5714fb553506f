#include "CoreSchema.h"

#include "platform/data/Schema.h"

namespace tvx::db {

using tvx::data::TableDef;

void addCoreSchema(tvx::data::Schema& schema)
{
    addOrderTables(schema);
    addMethodTables(schema);
    addReferenceTables(schema);
    addEquipmentTables(schema);
    addSettingsTables(schema);
}

void addSettingsTables(tvx::data::Schema& schema)
{
    TableDef t("USTAWIENIA");
    t.autoInc();
    t.boolean("FirstOpen"); // true until the first start of a new database has been handled
    t.boolean("Archiwizuj");
    t.integer("ArchiwizujCo"); // reminder interval, days
    t.date("ArchiwizujData");
    t.text("ArchiwizujKatalog", 255); // a full directory path
    t.boolean("KontrolujWPB");        // search for equipment due for metrological control at start
    t.integer("KontrolujWPBCo");
    t.date("KontrolujWPBData");
    t.integer("KontrolujWPBNaOkres"); // look-ahead of that search, days
    // Which work-position description fields the measurement cards print.
    t.boolean("KartaProcesy");
    t.boolean("KartaNarzedzia");
    t.boolean("KartaOsobiste");
    t.boolean("KartaZbiorowe");
    t.boolean("KartaSystem");
    t.boolean("KartaLiczebnosc");
    schema.add(t);
}

} // namespace tvx::db
