#include "CoreSchema.h"

#include "platform/data/Schema.h"

namespace tvx::db {

using tvx::data::FieldType;
using tvx::data::TableDef;

namespace {

TableDef methods()
{
    TableDef t("METODYBADLAB");
    t.autoInc();
    t.text("Dziedzina", 2); // domain code, fixed when the method is created
    t.text("Cecha", 64);    // examined factor; for chemical agents the compound
    t.text("CechaKrotko", 24);
    t.number("PrzelicznikPPMnaMG"); // ppm -> mg/m3; fibres: the fibre limit of quantification
    t.number("GranicaOznaczalnosci")
        .notNull("Pole \"Granica oznaczalnosci\" nie może pozostać niewypełnione.");
    t.boolean("Wlasna") // own method, or subcontracted
        .notNull("Pole \"Metoda własna/Metoda podzlecana \" nie może pozostać niewypełnione.");
    t.text("Podwykonawca", 255);
    t.text("NrCertyfikatuPodwykonawcy", 7);
    // Standard uncertainty components from budgets B and A, in percent and in the domain's unit.
    t.number("NiepewnoscBwProc");
    t.number("NiepewnoscBwJedn");
    t.number("NiepewnoscAwProc");
    t.number("NiepewnoscAwJedn");
    // Extra uncertainties of some domains (noise LAmax / LCpeak, fibres, IREQmin).
    t.number("NiepewnoscRozszeLAMAX");
    t.number("NiepewnoscRozszeLCPIK");
    t.integer("OblNiepRozsz") // 1 standard, 2 expanded k=2, 3 expanded k=1.65
        .notNull("Pole \"Obliczaj niepewność\" nie może pozostać niewypełnione.");
    t.number("Niep1DRoz");
    t.number("Niep2DRoz");
    t.shortInt("KrotnoscMiejsc")
        .notNull("Pole \"Krotność normy (miejsc po przecinku)\" nie może pozostać niewypełnione.");
    t.shortInt("WynikMiejsc")
        .notNull("Pole \"Wskaźnik narażenia (miejsc po przecinku)\" nie może pozostać niewypełnione.");
    t.number("NDS");
    t.number("NDSCH");
    t.number("NDSP");
    t.text("MetodaPobProbekPow", 48); // one of O_METODAPOBPR
    t.boolean("NiepWlasnaLab");       // the laboratory's own estimate instead of the budgets
    t.number("NiepWlasnaProc");
    t.number("NiepWlasnaJedn");
    t.boolean("Akredytowana")
        .notNull("Pole \"Akredytowana/Nie akredytowana\" nie może pozostać niewypełnione.");
    t.text("Opis", 255);
    // Spare fields, kept so that existing data carry over.
    t.text("POLE1D", 255);
    t.text("POLE2D", 255);
    t.text("POLE3D", 255);
    t.boolean("POLE1L");
    t.boolean("POLE2");
    t.number("POLE1N");
    t.number("POLE2N");
    t.number("POLE3N");
    return t;
}

/// A detail table of METODYBADLAB: key, the method link and its "Metoda" index.
TableDef methodDetail(const char* name)
{
    TableDef t(name);
    t.autoInc();
    t.integer("NrMetody").req();
    t.addIndex("Metoda", {"NrMetody"});
    return t;
}

TableDef methodNorms()
{
    TableDef t = methodDetail("NORMYMETODY");
    t.integer("NrNormy");
    t.lookup("NumerNormy", FieldType::Text, 32, "NrNormy", "NORMY", "NumerRec", "NrNormy");
    t.lookup("TytulNormy", FieldType::Text, 220, "NrNormy", "NORMY", "NumerRec", "Tytul");
    return t;
}

TableDef methodEquipment()
{
    TableDef t = methodDetail("WYPDLAMETODY");
    t.integer("NrWyposazenia").req();
    const auto fromItem = [&t](const char* name, int size) {
        t.lookup(name, FieldType::Text, size, "NrWyposazenia", "WYPOSAZENIE", "NumerRec", name);
    };
    fromItem("Nazwa", 64);
    fromItem("NrEwidencyjny", 16);
    fromItem("Etykieta", 32);
    return t;
}

TableDef methodStaff()
{
    TableDef t = methodDetail("PERSONELMETODY");
    t.integer("NrPersonelu").req();
    t.lookup("ImieNazwisko", FieldType::Text, 32, "NrPersonelu", "PERSONEL", "NumerRec", "ImieNazwisko");
    t.lookup("Stanowisko", FieldType::Text, 32, "NrPersonelu", "PERSONEL", "NumerRec", "Stanowisko");
    return t;
}

TableDef methodRanges()
{
    TableDef t = methodDetail("ZAKRMETODY");
    t.text("CechaBadana", 64).req();
    t.text("ZakresOd", 32);
    t.text("ZakresDo", 32);
    return t;
}

TableDef methodLimitBases()
{
    TableDef t = methodDetail("PODSTNDSMETODY");
    t.integer("NrPodstawy");
    t.lookup("Numer", FieldType::Text, 45, "NrPodstawy", "O_PODSTAWANDS", "NumerRec", "Numer");
    t.lookup("Tytul", FieldType::Text, 215, "NrPodstawy", "O_PODSTAWANDS", "NumerRec", "Tytul");
    return t;
}

/// The three uncertainty budgets share one structure. The key is ours: rows
/// are only ever reached through their method.
TableDef uncertaintyBudget(const char* name)
{
    TableDef t(name);
    t.autoInc();
    t.text("ZrodloNiepewnosci", 64);
    t.number("NiepewnoscRoz").req(); // as entered: expanded or limit value
    t.boolean("WProcentach").req();  // percent, or the domain's unit
    t.number("Rozklad").req();       // divisor of the assumed distribution
    t.number("NiepewnoscStandartowa").req().format("#0.####");
    t.integer("NrMetody").req();
    t.addIndex("NumerMetody", {"NrMetody"});
    return t;
}

} // namespace

void addMethodTables(tvx::data::Schema& schema)
{
    schema.add(methods());
    schema.add(methodNorms());
    schema.add(methodEquipment());
    schema.add(methodStaff());
    schema.add(methodRanges());
    schema.add(methodLimitBases());
    for (const char* name : {"NIEPEWNOSCI_A", "NIEPEWNOSCI_B", "NIEPEWNOSCI_C"})
        schema.add(uncertaintyBudget(name));
}

} // namespace tvx::db
