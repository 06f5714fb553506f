#include "measure/environment/EnvironmentSchema.h"

#include "measure/common/PositionFields.h"
#include "platform/data/Schema.h"

namespace tvx::measure::environment {

namespace {

QString required(const char* caption)
{
    return QStringLiteral("Pole \"%1\" nie może pozostać niewypełnione.").arg(QString::fromUtf8(caption));
}

/// The points' and rows' messages carry two blanks before "nie może".
QString requiredWide(const char* caption)
{
    return QStringLiteral("Pole \"%1\"  nie może pozostać niewypełnione.").arg(QString::fromUtf8(caption));
}

data::TableDef descriptions()
{
    data::TableDef t{QLatin1String(kDescriptions)};
    addPositionKeyFields(t);
    t.date("DataBadan").req().notNull(required("Data badań")).format(QStringLiteral("dd/mm/yyyy"));
    t.date("DataObliczen").req().notNull(required("Data obliczeń")).format(QStringLiteral("dd/mm/yyyy"));
    for (const char* f : {"CharDzialalnosci", "SystemPracyZakladu", "DopOrgan", "DopRodzajDecyzji"})
        t.text(QLatin1String(f), 255);
    t.text("DopData", 32);
    for (const char* f : {"DopLD", "DopLN", "OpisTerenu", "OkreslenieWgPlanu", "RodzajZabudowy", "OdlegloscZabudowy",
                          "WysokocsZabudowy", "InneObiektyOdb", "WarunkiMetrologiczne", "DataiCzasPomiarow"})
        t.text(QLatin1String(f), 255);
    t.text(QLatin1String(kPointLocations), 255);
    t.text("WynikiKalibracji", 126);
    t.text("UwagiTlo", 255);
    t.text("ZrudlaHalOpis", 255);
    return t;
}

data::TableDef sources()
{
    data::TableDef t{QLatin1String(kSources)};
    t.autoInc();
    t.integer("NrHalSrZlec").req();
    // No full stop, a trailing blank: the message as the program has always shown it.
    t.text("ZrudloHalasu", 64).req().notNull(QStringLiteral("Pole \"Źródło hałasu\" nie może pozostać niewypełnione "));
    t.text("CzasPracy", 64).req().notNull(required("Czas funkcjonowania"));
    t.text("Charakterystyka", 255);
    t.addIndex(QStringLiteral("HalSrZlecenie"), {QStringLiteral("NrHalSrZlec")});
    return t;
}

data::TableDef points()
{
    data::TableDef t{QLatin1String(kPoints)};
    t.autoInc();
    t.integer("NrHalSrZlec").req();
    t.text("NumPunktuPom", 32).req().notNull(requiredWide("Numer punktu pomiarowego"));
    t.text("OpisPunktu", 125);
    t.text("WysokoscPunktu", 32).req().notNull(requiredWide("Wysokość punktu pomiarowego"));
    t.text("WspN", 32).req().notNull(requiredWide("Współrzędne N punktu pomiarowego"));
    t.text("WspE", 32).req().notNull(requiredWide("Współrzędne E punktu pomiarowego"));
    for (const char* f : {"Temp", "Wilgotnosc", "Predkosc", "Kierunek", "Cisnienie", "TempNoc", "WilgotnoscNoc",
                          "PrednoscNoc", "KierunekNoc", "CisnienieNoc"})
        t.text(QLatin1String(f), 16);
    t.text("UwagiObserwacje", 64);
    for (const char* f : {"LAeqD", "ULAeqD", "LAeqDT", "LAeqN", "ULAeqN", "LAeqNT"})
        t.number(QLatin1String(f));
    t.number("TD").format(QStringLiteral("0.#"));
    t.number("TN").format(QStringLiteral("0.#"));
    t.addIndex(QStringLiteral("HalSrZlecenie"), {QStringLiteral("NrHalSrZlec")});
    return t;
}

data::TableDef resultRows(const char* name)
{
    data::TableDef t{QLatin1String(name)};
    t.autoInc();
    t.integer("NrHalPPom").req();
    t.text("ZrodloHalasu", 128);
    t.text("CzasTp", 32).req().notNull(requiredWide("Czas tp [min]"));
    t.text("LAK", 255).req().notNull(requiredWide("Poziom dźwięku Lak [dB]"));
    t.text("LATlo", 255);
    t.number("LAsr");
    t.number("LAek");
    t.number("LAsrTlo");
    t.addIndex(QStringLiteral("NumerPunktu"), {QStringLiteral("NrHalPPom")});
    return t;
}

} // namespace

void addEnvironmentTables(data::Schema& schema)
{
    schema.add(descriptions());
    schema.add(sources());
    schema.add(points());
    schema.add(resultRows(kDayRows));
    schema.add(resultRows(kNightRows));
}

} // namespace tvx::measure::environment
