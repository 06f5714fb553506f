#include "NoiseSchema.h"

#include "NoiseDescription.h"

#include "measure/common/PositionFields.h"
#include "platform/data/Schema.h"

namespace tvx::measure::noise {

namespace {

data::TableDef positions(const NoiseVariant& v)
{
    data::TableDef t(v.positionTable);
    addPositionKeyFields(t);
    addDescriptionFields(t);
    // Computed by "Oblicz", stored unrounded; the list sets their display precision.
    t.number("LEX8h");
    t.number("ULEX8h");
    t.number("KLEX8h");
    t.number("LAEQTe");
    t.number("ULAEQTe");
    t.number("Te").format("0.#"); // minutes
    t.number("LMaks");
    t.number("ULMaks");
    t.number("KLMaks");
    t.number("LCPIK");
    t.number("ULCPIK");
    t.number("KLCPIK");
    return t;
}

data::TableDef tasks(const NoiseVariant& v)
{
    data::TableDef t(v.tasksTable);
    t.autoInc();
    t.integer(v.tasksLink).req();
    t.text("OpisCzynnosci", 128);
    t.text("CzasEksp", 32)
        .req()
        .notNull(QStringLiteral("Pole \"Czas trwania czynności Tm \" nie może pozostać niewypełnione."));
    t.text("LAEQi", 255)
        .req()
        .notNull(QStringLiteral(
            "Pole \"Równoważny poziom ciśnienia L Aeq,Tmi\" nie może pozostać niewypełnione."));
    t.text("LAMaks", 255)
        .req()
        .notNull(
            QStringLiteral("Pole \"Maksymalny poziom ciśnienia L A,max\" nie może pozostać niewypełnione."));
    t.text("LCPIK", 255)
        .req()
        .notNull(
            QStringLiteral("Pole \"Szczytowy poziom ciśnienia L C,pik\" nie może pozostać niewypełnione."));
    t.number("LAEQj");
    t.number("LEX8j");
    t.number("LMax");
    t.number("LPik");
    t.addIndex(v.tasksIndex, {v.tasksLink});
    return t;
}

data::TableDef spectrum(const NoiseVariant& v)
{
    data::TableDef t(v.spectrumTable);
    t.autoInc();
    t.integer("NrHalWyn").req(); // the task row's NumerRec
    for (const char* band :
         {"W31Hz", "W63Hz", "W125Hz", "W250Hz", "W500Hz", "W1kHz", "W2kHz", "W4kHz", "W8kHz", "W16kHz"})
        t.number(QLatin1String(band));
    t.addIndex(v.spectrumIndex, {QStringLiteral("NrHalWyn")});
    return t;
}

} // namespace

void addNoiseTables(data::Schema& schema, const NoiseVariant& variant)
{
    schema.add(positions(variant));
    schema.add(tasks(variant));
    schema.add(spectrum(variant));
}

} // namespace tvx::measure::noise
