#include "MicroclimateSchema.h"

#include "measure/common/PositionFields.h"
#include "platform/data/Schema.h"

namespace tvx::measure::microclimate {

namespace {

const char* const kMinutes = "0.#";

QString required(const char* caption)
{
    return QStringLiteral("Pole \"%1\" nie może pozostać niewypełnione.").arg(QString::fromUtf8(caption));
}

void yesNo(data::TableDef& t, const char* field, const char* caption)
{
    t.boolean(QLatin1String(field))
        .notNull(required(caption))
        .boolTexts(QStringLiteral("Tak"), QStringLiteral("Nie"));
}

/// The description of a microclimate position: the shared one and the clothing.
data::TableDef positions(const char* name)
{
    data::TableDef t{QLatin1String(name)};
    addPositionKeyFields(t);
    addDescriptionFields(t);
    t.text("OpisOdziezy", 255);
    yesNo(t, "SrodowiskoJednorodne", "Środowisko jednorodne");
    return t;
}

/// The activity's key, owner, description and duration.
data::TableDef activities(const char* name, const char* link, const char* index)
{
    data::TableDef t{QLatin1String(name)};
    t.autoInc();
    t.integer(QLatin1String(link)).req();
    t.text("OpisCzynnosci", 128);
    t.number("CzasEksp").req().notNull(required("Czas trwania czynności Tm ")).format(kMinutes);
    t.addIndex(QLatin1String(index), {QLatin1String(link)});
    return t;
}

/// A quantity's readings at head, abdomen and ankle height; the abdomen's required.
void readings(data::TableDef& t, const char* stem, const char* caption)
{
    const QString s = QLatin1String(stem);
    t.text(s + QLatin1Char('G'), 128);
    t.text(s + QLatin1Char('B'), 128).notNull(required(caption));
    t.text(s + QLatin1Char('K'), 128);
}

void numbers(data::TableDef& t, std::initializer_list<const char*> fields)
{
    for (const char* f : fields)
        t.number(QLatin1String(f));
}

data::TableDef hotPositions()
{
    data::TableDef t = positions("MIKGOZLEC");
    yesNo(t, "Znaslonecznieniem", "Z nasłonecznieniem");
    yesNo(t, "Zaaklimatyzowana", "Osoba zaaklimatyzowana");
    yesNo(t, "RuchPowOdczuwalny", "Odczuwalny ruch powietrza");
    t.number("Metabolizm").format(QStringLiteral("0"));
    t.number("PMV").format(QStringLiteral("0.##"));
    t.number("WBGTodniesienia").format(QStringLiteral("0"));
    t.number("Icl").format(QStringLiteral("0.##"));
    numbers(t, {"WBGT", "UWGBT"});
    t.number("Te").format(kMinutes);
    return t;
}

data::TableDef hotActivities()
{
    data::TableDef t = activities("MIKGOWYNIKI", "NrMGZlec", "MikGoZlecenie");
    readings(t, "Tg", "Temperatura poczernionej kuli tg ");
    readings(t, "Tnw", "Temperatura naturalna wentylowana tnw ");
    readings(t, "Ta", "Temperatura powietrza ta ");
    numbers(t, {"Tg", "Tnw", "Ta", "WBGTG", "WBGTB", "WBGTK", "WBGT", "UWBGT"});
    return t;
}

data::TableDef moderatePositions()
{
    data::TableDef t = positions("MIKUMZLEC");
    t.number("Metabolizm").req().notNull(required("Tempo metabolizmu")).format(QStringLiteral("0"));
    t.number("Icl")
        .req()
        .notNull(required("Wskaźnik izolacyjności termicznej odzieży"))
        .format(QStringLiteral("0.##"));
    t.number("PracaZewnetrzna").format(QStringLiteral("0"));
    numbers(t, {"PMV", "UPMV"});
    // PPD is a percentage shown to one place whatever the method's decimals.
    t.number("PPD").format(QStringLiteral("0.0"));
    t.number("UPPD").format(QStringLiteral("0.0"));
    t.number("To").format(kMinutes);
    t.number("Var").format(QStringLiteral("0.##"));
    t.number("Te").format(kMinutes);
    return t;
}

/// The four quantities of the moderate and cold environments.
void fourQuantities(data::TableDef& t)
{
    readings(t, "Ta", "Temperatura powietrza ta");
    readings(t, "Tg", "Temperatura poczernionej kuli tg");
    readings(t, "RH", "Wilgotność powietrza RH");
    readings(t, "Va", "Prędkość powietrza va");
    numbers(t, {"Ta", "Tg", "RH", "Va", "To", "Tr", "Var"});
}

data::TableDef moderateActivities()
{
    data::TableDef t = activities("MIKUMWYNIKI", "NrMUZlec", "MikUmZlecenie");
    fourQuantities(t);
    numbers(t, {"PMV", "UPMV"});
    for (const char* percent : {"PPD", "UPPD", "PDa", "PDr", "DR"})
        t.number(QLatin1String(percent)).format(QStringLiteral("0.0"));
    return t;
}

data::TableDef coldPositions()
{
    data::TableDef t = positions("MIKZIZLEC");
    t.number("PMV").format(QStringLiteral("0.##"));
    t.number("Icl")
        .req()
        .notNull(required("Wskaźnik izolacyjności termicznej odzieży"))
        .format(QStringLiteral("0.##"));
    t.number("PrzenikalnoscPary")
        .notNull(required("Przenikalność pary wodnej"))
        .format(QStringLiteral("0.#"));
    t.number("Te").format(kMinutes);
    return t;
}

data::TableDef coldActivities()
{
    data::TableDef t = activities("MIKZIWYNIKI", "NrMZZlec", "MikZiZlecenie");
    t.number("Metabolizm").req().notNull(required("Tempo metabolizmu")).format(QStringLiteral("0"));
    fourQuantities(t);
    numbers(t, {"IREQm", "UIREQm", "IREQm2J", "UIREQm2J", "IREQn", "Iclm", "Icln"});
    t.number("Twc").format(QStringLiteral("0.#"));
    t.number("UTwc").format(QStringLiteral("0.#"));
    t.text("Tdop", 64);
    return t;
}

} // namespace

void addHotEnvironmentTables(data::Schema& schema)
{
    schema.add(hotPositions());
    schema.add(hotActivities());
}

void addModerateEnvironmentTables(data::Schema& schema)
{
    schema.add(moderatePositions());
    schema.add(moderateActivities());
}

void addColdEnvironmentTables(data::Schema& schema)
{
    schema.add(coldPositions());
    schema.add(coldActivities());
}

} // namespace tvx::measure::microclimate
