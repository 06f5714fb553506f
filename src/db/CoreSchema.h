#pragma once

namespace tvx::data {
class Schema;
}

namespace tvx::db {

/// The schema version this program writes into a database. Raise it in a
/// release that changes the schema: an older program then refuses the
/// database instead of working on tables it does not know.
inline constexpr int kSchemaVersion = 2;

/// Declares every core table of the laboratory database: laboratory, staff,
/// clients and orders with their scope lines, the method catalogue with its
/// detail lists and uncertainty budgets, the reference lists, the equipment
/// register with its control records, and the settings record. Domain
/// position and result tables are declared by their own subsystems.
void addCoreSchema(tvx::data::Schema& schema);

/// LABORATORIUM, PERSONEL with KONTA (personal passwords), KLIENT, ZLECENIE with WYDANESPRAWOZDANIA
/// (its issued test reports, never deleted), O_SPOSOBZGLOSZENIA,
/// ZAKRESZLECENIA, PERSONELZLEC, WYPZLEC.
void addOrderTables(tvx::data::Schema& schema);

/// METODYBADLAB, its detail tables NORMYMETODY, WYPDLAMETODY, PERSONELMETODY,
/// ZAKRMETODY, PODSTNDSMETODY and the budgets NIEPEWNOSCI_A, _B, _C.
void addMethodTables(tvx::data::Schema& schema);

/// O_NDSNDN, NORMY, O_PODSTAWANDS, O_METODAPOBPR, PODWYKONAWCY,
/// O_OSWIETLENIE_TAB, O_OSWIETLENIE_POLE.
void addReferenceTables(tvx::data::Schema& schema);

/// WYPOSAZENIE and its control records WZORCOWANIA, SPROKRESOWE, KONSERWACJA.
void addEquipmentTables(tvx::data::Schema& schema);

/// USTAWIENIA, the single settings record.
void addSettingsTables(tvx::data::Schema& schema);

} // namespace tvx::db
