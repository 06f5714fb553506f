#include "reports/ReportSettingsSchema.h"

#include "platform/data/Schema.h"

namespace tvx::reports {

using data::TableDef;

namespace {

TableDef general()
{
    TableDef t("RaportOgolne");
    t.autoInc();
    t.text("OpisUstawien", 32);
    t.boolean("Drukuj1Strone");
    // Centimetres, kept between 1 and 3 when the record is posted (ReportSettingsRules).
    for (const char* side : {"Lewy", "Prawy", "Gora", "Dol"})
        t.number(QStringLiteral("MarginesPionowa") + QLatin1String(side)).format(QStringLiteral("0.0"));
    for (const char* side : {"Lewy", "Prawy", "Gora", "Dol"})
        t.number(QStringLiteral("MarginesPozioma") + QLatin1String(side)).format(QStringLiteral("0.0"));
    t.text("CzcionkaTyp", 32);
    t.boolean("Str1Naglowek");
    t.boolean("Str1Stopka");
    t.boolean("Str1Klient");
    t.boolean("Str1TytulSpr");
    t.text("Str1TytulSprText", 64);
    t.boolean("Str1NrSprawozdania");
    t.text("Str1NrSprText", 32);
    t.boolean("Str1NrZlecenia");
    t.text("Str1NrZleceniaText", 32);
    t.boolean("Str1Wykonawcy");
    t.boolean("Str1ZarzodzDok");
    t.text("Str1NagLogo", 32);
    t.boolean("Str1NagDrugiZnak");
    t.boolean("Str1NagZnakPCA");
    t.text("Str1StopkaNazwa", 32);
    t.text("Str1StopkaMail", 32);
    t.boolean("OpisNaglowek");
    t.boolean("OpisStopka");
    t.text("OpisNagLogo", 32);
    t.boolean("OpisNagNrSpr");
    t.text("OpisNagNrSprText", 32);
    t.boolean("OpisNagStrony");
    t.text("OpisStopkaNazwa", 32);
    t.boolean("OpisStopkaNrSpr");
    t.text("OpisStopkaNrSprText", 32);
    t.boolean("OpisStopkaStrony");
    t.boolean("OstatniaStrona");
    t.boolean("OstatniaZawartosc");
    t.boolean("OstatniaInfo");
    t.memo("OstatniaInfoText");
    t.boolean("OstatniaOswiadczenia");
    t.memo("OstatniaOswiadczenieText");
    t.boolean("OststniaKoniec");
    t.boolean("Proste");
    return t;
}

TableDef body()
{
    TableDef t("RaportCialo");
    t.autoInc();
    t.boolean("Klient");
    t.memo("KlientTextPrzed");
    t.memo("KlientTextPo");
    // Kept for existing data; the report takes this section from RaportCialoB.
    t.boolean("PodstawaBadan");
    t.memo("PodstawaBadanTextPrzed");
    t.memo("PodstawaBadanTextPo");
    t.boolean("DataBadan");
    t.memo("DataBadanTextPrzed");
    t.memo("DataBadanTextPo");
    t.boolean("UprawnieniaLab");
    t.memo("UprawnieniaLabText");
    t.boolean("CalBadan");
    t.memo("CelBadanText");
    t.boolean("ZakresBadan");
    t.boolean("MatodykaBadan");
    t.memo("MetodykaBadanText");
    t.boolean("WarunkiMet");
    t.memo("WarunkiMetText");
    t.boolean("OcenaPodstawa");
    t.memo("OcenaPodstawaText");
    t.boolean("WartosciDopuszczalne");
    t.boolean("WynikiBadan");
    t.memo("WynikiBadanText");
    t.boolean(QStringLiteral("OcenaWyników"));
    t.memo("OcenaWynikowText");
    t.boolean("Dane1L"); // summary table: one list of positions (true) or a table per position
    t.boolean("Dane2L"); // assessment section before the result tables (true) or after them
    return t;
}

TableDef bodyB()
{
    TableDef t("RaportCialoB");
    t.autoInc();
    t.boolean("PodstawaBadan");
    t.memo("PodstawaBadanText");
    return t;
}

TableDef methods()
{
    TableDef t("RaportMetody");
    t.text("Dziedzina", 2).req();
    t.boolean("OpisMetody");
    t.memo("OpisMetodyText");
    t.boolean("AparaturaPomiarowa");
    t.memo("AparaturaPomiarowaText");
    t.boolean("Warunki");
    t.memo("WarunkiText");
    t.boolean("Podwykonastwo");
    t.memo("PodwykonastwoText");
    t.boolean("StrPionowa"); // result tables on portrait pages; landscape otherwise
    t.text("Dane1A", 32);    // layout number of the result tables; empty means 1
    t.boolean("Dane1L");     // chemical domains: positions ordered across agents
    for (const char* spare : {"Dane2L", "Dane3L", "Dane4L", "Dane5L"})
        t.boolean(QLatin1String(spare));
    t.addIndex("Dziedzina", {"Dziedzina"}, true);
    return t;
}

} // namespace

void addReportSettingsTables(data::Schema& schema)
{
    schema.add(general());
    schema.add(body());
    schema.add(bodyB());
    schema.add(methods());
}

} // namespace tvx::reports
