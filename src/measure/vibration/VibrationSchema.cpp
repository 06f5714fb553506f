/*
 * Defines the four vibration tables. For each kind there is a position table, built from the
 * shared key and description fields plus the computed numeric results. There is also a task table
 * whose rows point at a position through a required integer field and an index on it.
 * addWholeBodyTables and addHandArmTables add the position table before its task table.
 */
#include "VibrationSchema.h"

#include "measure/common/PositionFields.h"
#include "platform/data/Schema.h"

namespace tvx::measure::vibration {

namespace {

// Display format given to every duration column Te, in minutes.
const char* const kMinutes = "0.#";

// Builds the not-null message, quoting the caption as given, so a caption's trailing space stays
// inside the quotes.
QString required(const char* caption)
{
    return QStringLiteral("Pole \"%1\" nie może pozostać niewypełnione.").arg(QString::fromUtf8(caption));
}

data::TableDef wholeBodyPositions()
{
    data::TableDef t(QStringLiteral("DRGOGZLEC"));
    addPositionKeyFields(t);
    addDescriptionFields(t);
    // Computed by "Oblicz", stored unrounded; the list sets their display precision.
    for (const char* f : {"AX8h", "UAX8h", "KAX8h", "AY8h", "UAY8h", "KAY8h", "AZ8h", "UAZ8h", "KAZ8h", "A8h", "UA8h",
                          "KA8h", "AMax", "UamAX", "KAMax"})
        t.number(QLatin1String(f));
    t.number("Te").format(kMinutes);
    return t;
}

data::TableDef wholeBodyTasks()
{
    data::TableDef t(QStringLiteral("DRGOGWYNIKI"));
    t.autoInc();
    t.integer("NrDrgOgZlec").req();
    t.text("OpisCzynnosci", 128);
    t.text("Loklaizacja", 128);
    // Every reading and duration is stored as the typed text of a value list, not as a number;
    // readNonNegativeList parses it when computing.
    t.text("CzasEksp", 32).req().notNull(required("Czas trwania czynności Ti "));
    t.text("Ax", 255).req().notNull(required("a w,x,j"));
    t.text("Ay", 255).req().notNull(required("a w,y,j"));
    t.text("Az", 255).req().notNull(required("a w,z,j"));
    for (const char* f : {"AxSr", "AySr", "AzSr", "UdzAx", "UdzAy", "UdzAz"})
        t.number(QLatin1String(f));
    t.addIndex("DrgOgZlecenie", {"NrDrgOgZlec"});
    return t;
}

data::TableDef handArmPositions()
{
    data::TableDef t(QStringLiteral("DRGMIZLEC"));
    addPositionKeyFields(t);
    addDescriptionFields(t);
    // Each field name gets the hand suffix appended, so "A8h" becomes "A8hRp" and "A8hRl", and Te
    // becomes "TeRp" and "TeRl".
    for (const char* hand : {"Rp", "Rl"}) {
        const QString h = QLatin1String(hand);
        for (const char* f : {"A8h", "UA8h", "KA8h", "A30m", "UA30m", "KA30m"})
            t.number(QLatin1String(f) + h);
        t.number(QStringLiteral("Te") + h).format(kMinutes);
    }
    return t;
}

data::TableDef handArmTasks()
{
    data::TableDef t(QStringLiteral("DRGMIWYNIKI"));
    t.autoInc();
    t.integer("NrDrgMiZlec").req();
    t.text("OpisCzynnosci", 128);
    t.text("LoklaizacjaRp", 128);
    t.text("LokalizacjaRl", 128);
    t.text("CzasEksp", 32).req().notNull(required("Czas trwania czynności Ti "));
    t.text("AxRp", 255).req().notNull(required("a w,x,j"));
    t.text("AyRp", 255).req().notNull(required("a w,y,j"));
    t.text("AzRp", 255).req().notNull(required("a w,z,j"));
    // The second hand's readings carry no req or notNull, so a tool measured on one hand can leave
    // them empty.
    t.text("AxRl", 255);
    t.text("AyRl", 255);
    t.text("AzRl", 255);
    for (const char* hand : {"Rp", "Rl"})
        for (const char* f : {"AxSr", "AySr", "AzSr", "Av", "UdzAv"})
            t.number(QLatin1String(f) + QLatin1String(hand));
    t.addIndex("DrgMiZlecenie", {"NrDrgMiZlec"});
    return t;
}

} // namespace

void addWholeBodyTables(data::Schema& schema)
{
    schema.add(wholeBodyPositions());
    schema.add(wholeBodyTasks());
}

void addHandArmTables(data::Schema& schema)
{
    schema.add(handArmPositions());
    schema.add(handArmTasks());
}

} // namespace tvx::measure::vibration
