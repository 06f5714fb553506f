#include "ChemicalSchema.h"

#include "measure/common/PositionFields.h"
#include "platform/data/Schema.h"

namespace tvx::measure::chemical {

namespace {

data::TableDef positions()
{
    data::TableDef t(QStringLiteral("CHEMDIZLEC"));
    addPositionKeyFields(t);
    addDescriptionFields(t);
    // Computed by "Oblicz". The three indices are the formatted text the
    // computation wrote ("0,52" or "poniżej 0,05"); the rest are stored
    // unrounded and the list sets their display precision.
    t.text("Cw", 32);
    t.number("UCw");
    t.number("KCw");
    t.number("TeC").format("0.#"); // minutes
    t.text("CwChP", 32);
    t.number("UCwChP");
    t.number("KCwChP");
    t.text("CwChD", 32);
    t.number("UCwChD");
    t.number("KCwChD");
    // The sampling conditions entered on the results form.
    t.number("PrzeplywC").format("0.0##");  // dm3/min
    t.number("PrzeplywCh").format("0.0##"); // dm3/min
    t.boolean("CzasPobRow");                // true: sampling time equals the exposure time
    t.number("CzasEksp").format("0.#");     // minutes
    t.boolean("PrzeliczajNaNorm").boolTexts(QStringLiteral("Tak"), QStringLiteral("Nie"));
    t.number("Temp").format("0.#"); // °C
    t.number("Cisn").format("0.#"); // hPa
    return t;
}

// The fields both sample tables share; `mass` and `concentration` name the
// two that differ.
data::TableDef samples(const QString& name, const char* mass, const char* concentration)
{
    data::TableDef t(name);
    t.autoInc();
    t.integer("NrChemDiZlec").req();
    t.text("OpisCzynnosci", 128);
    t.text("NrProbki", 32)
        .req()
        .notNull(QStringLiteral("Pole \"Nr próbki \" nie może pozostać niewypełnione."));
    t.number("CzasPobierania")
        .req()
        .notNull(QStringLiteral("Pole \"Czas pobierania próbki \" nie może pozostać niewypełnione."));
    t.number(QLatin1String(mass))
        .req()
        .notNull(QStringLiteral("Pole \"Masa związku w próbce  [mg]\" nie może pozostać niewypełnione."))
        .format("0.00#####");
    t.number(QLatin1String(concentration)); // mg/m3, computed
    t.addIndex("ChemDiZlecenie", {"NrChemDiZlec"});
    return t;
}

// The results of a position of the stationary and direct-reading methods:
// the index Xgw as text with its uncertainty, multiple and confidence
// limits, the exposure time and the two highest short-term means.
void addGeometricMeanResults(data::TableDef& t)
{
    t.text("Xg", 32);
    t.number("UXg");
    t.number("KXg");
    t.number("GG");
    t.number("DG");
    t.number("TeX").format("0.#"); // minutes
    t.text("X1Ch", 32);
    t.number("UX1Ch");
    t.number("KX1Ch");
    t.text("X2Ch", 32);
    t.number("UX2Ch");
    t.number("KX2Ch");
}

data::TableDef geometricMeanPositions(const char* name)
{
    data::TableDef t{QLatin1String(name)};
    addPositionKeyFields(t);
    addDescriptionFields(t);
    addGeometricMeanResults(t);
    return t;
}

// An activity (NDS) or a short process (NDSCh) of a position.
data::TableDef activities(const char* name, const char* link, const char* index, const char* timeMessage)
{
    data::TableDef t{QLatin1String(name)};
    t.autoInc();
    t.integer(link).req();
    t.text("OpisCzynnosci", 128);
    t.number("CzasNarazenia").req().notNull(QString::fromUtf8(timeMessage)).format("0.#"); // minutes
    t.number("Xg"); // mg/m3, computed
    t.addIndex(index, {link});
    return t;
}

const char* const kExposureTimeMessage = "Pole \"Czas narażenia \" nie może pozostać niewypełnione.";
const char* const kProcessTimeMessage = "Pole \"Czas trwania procesu \" nie może pozostać niewypełnione.";

// The air samples of a stationary activity or process.
data::TableDef stationarySamples(const char* name, const char* link)
{
    data::TableDef t{QLatin1String(name)};
    t.autoInc();
    t.integer(link).req();
    t.text("NrProbki", 32).req().notNull(QStringLiteral("Pole \"Nr próbki \" nie może pozostać niewypełnione."));
    t.number("Mo")
        .req()
        .notNull(QStringLiteral("Pole \"Masa związku w próbce  [mg]\" nie może pozostać niewypełnione."))
        .format("0.00#####");
    t.number("CzasPob").req().notNull(QStringLiteral("Pole \"Czas pobieraia [min] \" nie może pozostać niewypełnione."));
    t.number("X"); // mg/m3, set on every post
    t.addIndex("ChemStWyniki", {link});
    return t;
}

} // namespace

void addChemicalStationaryTables(data::Schema& schema)
{
    data::TableDef positions = geometricMeanPositions("CHEMSTZLEC");
    positions.number("PrzeplywC").format("0.0##");  // dm3/min
    positions.number("PrzeplywCh").format("0.0##"); // dm3/min
    positions.boolean("PrzeliczajNaNorm").boolTexts(QStringLiteral("Tak"), QStringLiteral("Nie"));
    positions.number("Temp").format("0.#"); // °C
    positions.number("Cisn").format("0.#"); // hPa
    schema.add(positions);
    data::TableDef nds = activities("CHEMSTWYNIKI", "NrChemStZlec", "ChemStZlecenie", kExposureTimeMessage);
    nds.number("GG");
    nds.number("DG");
    schema.add(nds);
    data::TableDef shortTerm = activities("CHEMSTCHWYNIKI", "NrChemStZlec", "ChemStZlecenie", kProcessTimeMessage);
    shortTerm.number("UXg");
    schema.add(shortTerm);
    schema.add(stationarySamples("CHEMSTMAS", "NrChemStWyniki"));
    schema.add(stationarySamples("CHEMSTCHMAS", "NrChemStChWyniki"));
}

void addChemicalInstrumentTables(data::Schema& schema)
{
    schema.add(geometricMeanPositions("CHEMTOKZLEC"));
    const QString readingsMessage = QStringLiteral("Pole \"Stężenie [ppm]\" nie może pozostać niewypełnione.");
    data::TableDef nds = activities("CHEMTOKWYNIKI", "NrChemToZlec", "ChemToZlecenie", kExposureTimeMessage);
    nds.text("Stezenie", 255).req().notNull(readingsMessage); // the readings in ppm, as typed
    nds.number("GG");
    nds.number("DG");
    schema.add(nds);
    data::TableDef shortTerm = activities("CHEMTOKCHWYNIKI", "NrChemToZlec", "ChemToZlecenie", kProcessTimeMessage);
    shortTerm.text("Stezenie", 255).req().notNull(readingsMessage);
    shortTerm.number("UXg");
    schema.add(shortTerm);
}

void addChemicalPersonalTables(data::Schema& schema)
{
    schema.add(positions());
    schema.add(samples(QStringLiteral("CHEMDIWYNIKI"), "MoC", "XC"));
    data::TableDef shortTerm = samples(QStringLiteral("CHEMDICHWYNIKI"), "MoCh", "XCh");
    shortTerm.number("UXCh"); // mg/m3, computed, k applied
    schema.add(shortTerm);
}

} // namespace tvx::measure::chemical
