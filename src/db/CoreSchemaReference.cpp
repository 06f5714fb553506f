#include "CoreSchema.h"

#include "platform/data/Schema.h"

namespace tvx::db {

using tvx::data::TableDef;

namespace {

TableDef limitValues()
{
    // The official list of hygiene limit values; read-only to the program.
    TableDef t("O_NDSNDN");
    t.text("Czynnik", 1); // "C" chemical agent, "P" dust
    t.text("Nazwa", 255);
    t.text("Okreslenie1T", 64); // captions of the three limit values
    t.text("Okreslenie2T", 64);
    t.text("Okreslenie3T", 64);
    t.number("Wartosc1L");
    t.number("Wartosc2L");
    t.number("Wartosc3L");
    t.text("Jednostka1M", 16);
    t.text("Jednostka2M", 16);
    t.text("Jednostka3M", 16);
    // The list is filtered by kind of agent and shown by name.
    t.addIndex("Czynniki", {"Czynnik", "Nazwa"});
    return t;
}

TableDef norms()
{
    TableDef t("NORMY"); // norms and documented procedures
    t.autoInc();
    t.text("NrNormy", 32).req();
    t.text("Tytul", 220).req();
    return t;
}

TableDef limitBases()
{
    TableDef t("O_PODSTAWANDS"); // legal acts the limit values come from
    t.autoInc();
    t.text("Numer", 45);
    t.text("Tytul", 215);
    return t;
}

TableDef samplingMethods()
{
    TableDef t("O_METODAPOBPR"); // values offered for METODYBADLAB.MetodaPobProbekPow
    t.text("Metoda", 48);
    return t;
}

TableDef subcontractors()
{
    TableDef t("PODWYKONAWCY");
    t.text("NazwaPodwykonawcy", 255);
    t.text("NrCertyfikatu", 7); // same width as METODYBADLAB.NrCertyfikatuPodwykonawcy
    t.text("UWAGI", 255);
    return t;
}

TableDef lightingGroups()
{
    TableDef t("O_OSWIETLENIE_TAB"); // a norm and its table of lighting requirements
    t.autoInc();
    t.text("Tabela", 255);
    return t;
}

TableDef lightingRequirements()
{
    TableDef t("O_OSWIETLENIE_POLE");
    t.integer("NumerTAB");     // O_OSWIETLENIE_TAB.NumerRec
    t.text("Okreslenie", 255); // type of interior, task or activity
    t.number("Natezenie");     // required illuminance, lx
    t.number("Rownomiernosc"); // required uniformity
    t.addIndex("NumerTAB", {"NumerTAB"});
    return t;
}

} // namespace

void addReferenceTables(tvx::data::Schema& schema)
{
    schema.add(limitValues());
    schema.add(norms());
    schema.add(limitBases());
    schema.add(samplingMethods());
    schema.add(subcontractors());
    schema.add(lightingGroups());
    schema.add(lightingRequirements());
}

} // namespace tvx::db
