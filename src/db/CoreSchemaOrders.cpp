#include "CoreSchema.h"

#include "platform/data/ChangeLog.h"

#include "platform/data/Schema.h"

namespace tvx::db {

using tvx::data::FieldType;
using tvx::data::TableDef;

namespace {

const char* const kDateFormat = "dd/mm/yyyy";

TableDef laboratory()
{
    TableDef t("LABORATORIUM"); // one record: the laboratory using the program
    t.autoInc();
    t.text("NazwaOrganizacji", 255);
    t.text("NazwaLaboratorium", 255).req().notNull("Pole nazwa laboratorium nie może pozosta niewypełnione.");
    t.text("Adres", 255).req();
    t.text("NrCertyfikatu", 7).req();           // accreditation certificate ("Nr certyfikatu PCA")
    t.text("DataWydaniaCertyfikatu", 10).req(); // kept as typed text, not as a date
    t.text("Telefon", 16).req();
    t.text("Email", 64);
    t.text("NIP", 16).req();
    t.text("Bank", 255);
    t.text("NrKonta", 64);
    t.graphic("Logo");
    t.graphic("ZnakPCA");
    t.graphic("ZnakDodatkowy");
    t.text("AutoryzacjaSprawozdan", 32); // person who signs test reports
    // Paths of the bitmap files last loaded into the three pictures.
    t.text("LogoK", 255);
    t.text("ZnakPCAK", 255);
    t.text("ZnakDodatkowyK", 255);
    return t;
}

TableDef staff()
{
    TableDef t("PERSONEL");
    t.autoInc();
    t.text("ImieNazwisko", 32);
    t.text("Stanowisko", 32);
    t.text("Funkcja", 64); // role in the laboratory
    return t;
}

TableDef staffAccounts()
{
    TableDef t("KONTA"); // the staff's personal passwords, as salted hashes
    t.autoInc();
    t.integer("NrPersonelu").req();
    t.text("Haslo", 128).req();
    t.addIndex("Personel", {"NrPersonelu"}, true);
    return t;
}

TableDef issuedReports()
{
    TableDef t("WYDANESPRAWOZDANIA"); // the test reports as issued to the client
    t.autoInc();
    t.integer("NrZlecenia").req();
    t.integer("NrZakresu"); // empty: the report of the whole order
    t.text("Numer", 64).req();
    t.date("DataWydania").req();
    t.text("Osoba", 128);
    t.graphic("Tresc"); // the RTF bytes as issued
    t.text("SHA256", 64).req();
    t.integer("Zastepuje"); // the issued report this one replaces
    t.memo("Powod");        // why it replaces it
    t.memo("PowodZmiany");  // set when the report was changed: it no longer stands
    t.date("DataZmiany");
    t.text("ZmienilOsoba", 128);
    t.addIndex("Numer", {"Numer"}, true);
    t.addIndex("Zlecenie", {"NrZlecenia"});
    return t;
}

TableDef clients()
{
    TableDef t("KLIENT");
    t.autoInc();
    t.text("NazwaSkrocona", 64).req().notNull("Pole \"nazwa krótka \" nie może pozosta niewypełnione.");
    t.text("NazwaPelna", 255);
    t.text("Adres", 255).req().notNull("Pole \"adres\" nie może pozosta niewypełnione.");
    t.text("NIP", 16);
    t.text("Telefon1T", 16);
    t.text("Telefon2T", 16);
    t.text("OsobaKontaktowa", 32);
    t.text("Telefon3T", 16); // the contact person's telephone
    t.text("Email", 64);
    return t;
}

TableDef orders()
{
    TableDef t("ZLECENIE");
    t.autoInc();
    t.integer("NrKlienta").req();
    t.text("SposobZgloszenia", 16) // one of O_SPOSOBZGLOSZENIA
        .req()
        .notNull("Pole \"Sposób zgłoszenia\" nie może pozosta niewypełnione.");
    t.text("ZglaszajacyNazwisko", 32);
    t.text("ZglaszajocyTelefon", 16);
    t.text("NumerEwidencyjnyZlecania", 16)
        .req()
        .notNull("Pole \"Nr zlecenia\" nie może pozosta niewypełnione.");
    t.date("DataPrzyjecia")
        .req()
        .notNull("Pole \"Data\" nie może pozostać niewypełnione.")
        .format(kDateFormat);
    t.date("TerminRealizacji").format(kDateFormat);
    t.text("NumerSprawozdania", 32); // test report issued for the order
    t.date("DataSprawozdanie").format(kDateFormat);
    t.text("Uwagi", 255);
    t.addIndex("NrKlienta", {"NrKlienta"});
    return t;
}

TableDef submissionMethods()
{
    TableDef t("O_SPOSOBZGLOSZENIA"); // values offered for ZLECENIE.SposobZgloszenia
    t.text("SposobZgloszenia", 16);
    return t;
}

TableDef scopeLines()
{
    // One factor examined by one method within an order; the rest is read from the method.
    TableDef t("ZAKRESZLECENIA");
    t.autoInc();
    t.integer("NrZlecenia").req();
    t.integer("NrMetody").req();
    const auto fromMethod = [&t](const char* name, FieldType type, int size, const char* field) {
        t.lookup(name, type, size, "NrMetody", "METODYBADLAB", "NumerRec", field);
    };
    fromMethod("Dziedzina", FieldType::Text, 2, "Dziedzina"); // shown as the domain's name
    fromMethod("Zwiozek", FieldType::Text, 24, "CechaKrotko");
    fromMethod("MetodaPobierania", FieldType::Text, 48, "MetodaPobProbekPow");
    fromMethod("Podwykonawca", FieldType::Text, 255, "Podwykonawca");
    fromMethod("GranicaOznaczalnosci", FieldType::Float, 0, "GranicaOznaczalnosci");
    fromMethod("Opis", FieldType::Text, 255, "Opis");
    t.addIndex("Zlecenie", {"NrZlecenia"});
    return t;
}

TableDef scopeStaff()
{
    TableDef t("PERSONELZLEC");
    t.autoInc();
    t.integer("NrZlecZakr").req();
    t.text("ImieNazwisko", 32).req(); // stored by name, a copy of PERSONEL.ImieNazwisko
    // Among all staff here; the scope forms narrow it to the staff authorised for the method.
    t.lookup("NazwiskoLook", FieldType::Text, 32, "ImieNazwisko", "PERSONEL", "ImieNazwisko", "ImieNazwisko");
    t.addIndex("ZlecenieZakres", {"NrZlecZakr"});
    return t;
}

TableDef scopeEquipment()
{
    TableDef t("WYPZLEC");
    t.autoInc();
    t.integer("NrZlecZakr").req();
    t.integer("NrWyposazenia").req();
    t.lookup("Nazwa", FieldType::Text, 64, "NrWyposazenia", "WYPOSAZENIE", "NumerRec", "Nazwa");
    t.lookup("NrEwid", FieldType::Text, 16, "NrWyposazenia", "WYPOSAZENIE", "NumerRec", "NrEwidencyjny");
    // Checks of the item before and after the measurements.
    t.text("WynikSprPrPom", 64);
    t.boolean("StanPrPom").boolTexts("Sprawny", "Nie sprawny");
    t.text("WynikSprPoPom", 64);
    t.boolean("StanPoPom").boolTexts("Sprawny", "Nie sprawny");
    t.addIndex("ZlecenieZakres", {"NrZlecZakr"});
    return t;
}

} // namespace

void addOrderTables(tvx::data::Schema& schema)
{
    schema.add(laboratory());
    schema.add(staff());
    schema.add(staffAccounts());
    schema.add(issuedReports());
    // An issued report is never deleted; only its change may be recorded; a restore keeps it.
    schema.changeLog().keep(
        {QStringLiteral("WYDANESPRAWOZDANIA"),
         {QStringLiteral("PowodZmiany"), QStringLiteral("DataZmiany"), QStringLiteral("ZmienilOsoba")},
         {QStringLiteral("Numer")},
         QStringLiteral("Wydanego sprawozdania nie można zmienić ani usunąć.")});
    schema.add(clients());
    schema.add(orders());
    schema.add(submissionMethods());
    schema.add(scopeLines());
    schema.add(scopeStaff());
    schema.add(scopeEquipment());
}

} // namespace tvx::db
