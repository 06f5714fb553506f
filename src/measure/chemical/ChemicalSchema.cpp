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

} // namespace

void addChemicalPersonalTables(data::Schema& schema)
{
    schema.add(positions());
    schema.add(samples(QStringLiteral("CHEMDIWYNIKI"), "MoC", "XC"));
    data::TableDef shortTerm = samples(QStringLiteral("CHEMDICHWYNIKI"), "MoCh", "XCh");
    shortTerm.number("UXCh"); // mg/m3, computed, k applied
    schema.add(shortTerm);
}

} // namespace tvx::measure::chemical
