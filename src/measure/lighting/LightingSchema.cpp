/*
 * Declares the tables of both lighting domains in the data schema. room() builds the part of a
 * room table both domains share: position key fields, two required dates and the room description.
 * Each domain then adds its own room fields and its detail tables, each with an auto-increment
 * key, a required integer link to its parent and an index on that link. Fields that must be filled
 * get a Polish message through required().
 */
#include "LightingSchema.h"

#include "measure/common/PositionFields.h"
#include "platform/data/Schema.h"

namespace tvx::measure::lighting {

namespace {

// The caption is read as UTF-8 because the captions hold Polish letters.
QString required(const char* caption)
{
    return QStringLiteral("Pole \"%1\" nie może pozostać niewypełnione.").arg(QString::fromUtf8(caption));
}

/// The room fields both lighting domains share.
data::TableDef room(const char* name)
{
    data::TableDef t{QString::fromLatin1(name)};
    addPositionKeyFields(t);
    t.date("DataBadan").req().notNull(required("Data badań")).format("dd/mm/yyyy");
    t.date("DataObliczen").req().notNull(required("Data obliczeń")).format("dd/mm/yyyy");
    t.text("MiejscePomiarow", 64).req().notNull(required("Badane pomieszczenie"));
    t.text("OpisPomieszczenia", 255);
    t.text("ProcesyPracy", 255);
    t.text("SystemPracy", 64);
    t.text("WarunkiBadan", 128);
    return t;
}

} // namespace

void addWorkplaceLightingTables(data::Schema& schema)
{
    data::TableDef rooms = room("OSWZLEC");
    rooms.text("OswietlenieOg", 255);
    rooms.text("WskaznikRa", 255);
    rooms.text("OswietlenieMi", 255);
    schema.add(rooms);

    // Zones link to their room through NrOswZlec, which is indexed as OswZlecenie below.
    data::TableDef zones(QStringLiteral("OSWWYNIKI"));
    zones.autoInc();
    zones.integer("NrOswZlec").req();
    zones.text("Strefa", 128).req().notNull(required("Opis miejsca badania, strefy, zadania, czynności"));
    zones.text("RodzajOsw", 16);
    // Natezenie holds all readings of a zone as one text, such as "520 540 498 510 530".
    zones.text("Natezenie", 255).req().notNull(required("Wyniki badań Ei [lx]"));
    zones.text("NormaTyt", 120).req().notNull(required("Norma"));
    zones.text("Okreslenie", 120);
    zones.number("NormaE").req().notNull(required("Wymagane Em [lx]"));
    // NormaU is a uniformity, so it keeps two decimals like Rownomiernosc.
    zones.number("NormaU").format("0.00");
    // Computed by "Oblicz", unrounded; the results form sets the precision of the illuminances.
    zones.number("SrednieE");
    zones.number("USrednie");
    zones.number("Rownomiernosc").format("0.00");
    zones.number("URownomiernosc").format("0.00");
    zones.addIndex("OswZlecenie", {"NrOswZlec"});
    schema.add(zones);
}

void addEmergencyLightingTables(data::Schema& schema)
{
    data::TableDef rooms = room("OSWEWZLEC");
    rooms.text("CzasDzialania", 64);
    rooms.text("CzasZadzialania", 64);
    schema.add(rooms);

    data::TableDef luminaires(QStringLiteral("OPREWAK"));
    luminaires.autoInc();
    // Luminaires and zones both hang on the room through NrOswZlec, each table with its own index
    // named OswEwZlecenie.
    luminaires.integer("NrOswZlec").req();
    luminaires.text("TypRodzaj", 128).req().notNull(required("Typ opraw oświetlenia awaryjnego"));
    luminaires.text("WysokoscZaw", 32);
    luminaires.integer("IloscOpraw");
    luminaires.integer("IloscNieczynnych");
    luminaires.text("RodzajZawieszenia", 32);
    luminaires.text("WskaznikR", 16);
    luminaires.text("Uwagi", 128);
    luminaires.addIndex("OswEwZlecenie", {"NrOswZlec"});
    schema.add(luminaires);

    data::TableDef zones(QStringLiteral("OSWEWWYNIKI"));
    zones.autoInc();
    zones.integer("NrOswZlec").req();
    zones.text("RodzajStrefy", 64).req().notNull(required("Rodzaj badanej strefy"));
    zones.text("Norma", 255);
    // The three requirement numbers are optional because a requirement may set only some of them,
    // and the sample data stores the missing ones as null.
    zones.number("NormaEsr");
    zones.number("NormaEmin");
    zones.number("NormaEmaxDoEmin");
    // Computed by "Oblicz", unrounded.
    zones.number("SrednieE");
    zones.number("UEsr");
    zones.number("MaxE");
    zones.number("MinE");
    zones.number("UEmin");
    // One decimal, matching the report's oneDecimal for the ratio and its uncertainty.
    zones.number("StosunekE").format("0.0");
    zones.number("URown").format("0.0");
    zones.addIndex("OswEwZlecenie", {"NrOswZlec"});
    schema.add(zones);

    data::TableDef points(QStringLiteral("OSWEWPUNKT"));
    points.autoInc();
    // A point belongs to a zone through NrOswStrefa, not to the room.
    points.integer("NrOswStrefa").req();
    points.text("PunktPomiarowy", 32).req().notNull(required("Punkt pomiarowy"));
    points.number("WynikE").req().notNull(required("Natężenie oświetlenia"));
    points.addIndex("NrOswEwWyniki", {"NrOswStrefa"});
    schema.add(points);
}

} // namespace tvx::measure::lighting
