/*
 * Builds example positions for the two vibration domains. Each SamplePosition holds a description
 * record and task rows under the table names that the forms and reports use. Readings are given as
 * text in the typed value-list form: several space-separated values with decimal commas, for
 * example "240 250" for two durations. The text helper turns a null or empty literal into a null
 * QVariant, so omitted fields stay null rather than empty strings.
 */
#include "VibrationSampleData.h"

namespace tvx::measure::vibration {

namespace {

// A null pointer or an empty literal gives a null QVariant. This is what makes a hand given as
// {nullptr, nullptr, nullptr, nullptr} read as absent.
QVariant text(const char* t)
{
    return (t && *t) ? QVariant(QString::fromUtf8(t)) : QVariant();
}

// Collective protection, work system and working day are the same in every sample. The working day
// is the int 480, not text.
FieldValues description(const char* name, const char* place, const char* processes, const char* tools,
                        const char* room, const char* personal, const char* group, const char* conditions)
{
    return {{QStringLiteral("Stanowisko"), text(name)},
            {QStringLiteral("MiejscePomiarow"), text(place)},
            {QStringLiteral("ProcesyPracy"), text(processes)},
            {QStringLiteral("Narzedzia"), text(tools)},
            {QStringLiteral("OpisPomieszczenia"), text(room)},
            {QStringLiteral("OchronyOsobiste"), text(personal)},
            {QStringLiteral("OchronyZbiorowe"), text("Brak")},
            {QStringLiteral("SystemPracy"), text("Jednozmianowy")},
            {QStringLiteral("CzasTrwaniaDniaRob"), 480},
            {QStringLiteral("LiczebnoscSkladGrupy"), text(group)},
            {QStringLiteral("WarunkiBadan"), text(conditions)}};
}

FieldValues wholeBodyTask(const char* task, const char* place, const char* minutes, const char* x, const char* y,
                          const char* z)
{
    return {{QStringLiteral("OpisCzynnosci"), text(task)}, {QStringLiteral("Loklaizacja"), text(place)},
            {QStringLiteral("CzasEksp"), text(minutes)},   {QStringLiteral("Ax"), text(x)},
            {QStringLiteral("Ay"), text(y)},               {QStringLiteral("Az"), text(z)}};
}

// One hand's transducer location and its three axis readings. If all four are null, the hand has
// no readings.
struct Hand {
    const char* place;
    const char *x, *y, *z;
};

// The first hand fills the Rp fields and the second the Rl fields. The location fields
// LoklaizacjaRp and LokalizacjaRl are used as they stand, matching the grids and the reports.
FieldValues handArmTask(const char* task, const char* minutes, const Hand& first, const Hand& second)
{
    return {{QStringLiteral("OpisCzynnosci"), text(task)},      {QStringLiteral("CzasEksp"), text(minutes)},
            {QStringLiteral("LoklaizacjaRp"), text(first.place)}, {QStringLiteral("AxRp"), text(first.x)},
            {QStringLiteral("AyRp"), text(first.y)},            {QStringLiteral("AzRp"), text(first.z)},
            {QStringLiteral("LokalizacjaRl"), text(second.place)}, {QStringLiteral("AxRl"), text(second.x)},
            {QStringLiteral("AyRl"), text(second.y)},           {QStringLiteral("AzRl"), text(second.z)}};
}

} // namespace

QList<SamplePosition> sampleWholeBodyPositions()
{
    SamplePosition loader;
    loader.position = description("Operator ładowarki kołowej", "Plac składowy kruszywa",
                                  "Załadunek kruszywa na samochody, przemieszczanie hałd",
                                  "Ładowarka kołowa L-120", "Kabina operatora, plac o nawierzchni utwardzonej",
                                  "Brak", "2 operatorów, mężczyźni", "Temperatura 12 °C, nawierzchnia sucha");
    // One transducer location shared by every whole-body task.
    const char* seat = "Siedzisko fotela operatora";
    loader.rows[QStringLiteral("DRGOGWYNIKI")] = {
        wholeBodyTask("Załadunek kruszywa", seat, "240 250", "0,42 0,45 0,40", "0,31 0,33", "0,58 0,62 0,60"),
        wholeBodyTask("Przejazdy po placu", seat, "120", "0,36 0,38", "0,28 0,30", "0,71 0,69"),
        wholeBodyTask("Przejazd po drodze nieutwardzonej", seat, "20 25", "0,65 0,70", "0,52", "0,95 1,02")};

    SamplePosition forklift;
    forklift.position = description("Kierowca wózka widłowego", "Magazyn wyrobów gotowych",
                                    "Przewóz palet między regałami i rampą", "Wózek widłowy spalinowy W-25",
                                    "Hala magazynowa, posadzka betonowa", "Brak", "4 kierowców",
                                    "Temperatura 18 °C");
    forklift.rows[QStringLiteral("DRGOGWYNIKI")] = {
        wholeBodyTask("Przewóz palet", seat, "300", "0,21 0,24", "0,18 0,19", "0,44 0,47 0,45"),
        wholeBodyTask("Załadunek na rampie", seat, "90", "0,26", "0,22", "0,52 0,55")};
    return {loader, forklift};
}

QList<SamplePosition> sampleHandArmPositions()
{
    SamplePosition grinder;
    grinder.position = description("Szlifierz", "Hala obróbki mechanicznej", "Szlifowanie spoin i gratowanie odlewów",
                                   "Szlifierka kątowa SK-125, szlifierka prosta SP-6",
                                   "Hala o powierzchni 600 m², stanowiska wydzielone", "Rękawice antywibracyjne",
                                   "3 szlifierzy, mężczyźni", "Temperatura 18 °C, wilgotność 50 %");
    // Each task gives readings for both hands, so both grids and both protocol task sections have
    // rows.
    grinder.rows[QStringLiteral("DRGMIWYNIKI")] = {
        handArmTask("Szlifowanie spoin szlifierką kątową", "150 160",
                    {"Ręka prawa: uchwyt główny", "3,1 3,3 3,0", "2,4 2,6", "1,8 2,0"},
                    {"Ręka lewa: uchwyt boczny", "2,6 2,8", "2,9 3,1", "1,5 1,6"}),
        handArmTask("Gratowanie odlewów szlifierką prostą", "90",
                    {"Ręka prawa: korpus", "4,2 4,5", "3,6 3,8", "2,2 2,4"},
                    {"Ręka lewa: tuleja", "3,8 4,0", "3,3 3,5", "2,0 2,1"}),
        handArmTask("Szlifowanie zgrubne (krótkie serie)", "20 25",
                    {"Ręka prawa: uchwyt główny", "6,5 6,9", "5,2 5,6", "3,1 3,4"},
                    {"Ręka lewa: uchwyt boczny", "5,8 6,1", "4,9 5,2", "2,8 3,0"})};

    SamplePosition saw;
    saw.position = description("Pilarz", "Skład drewna", "Przecinanie kłód i okrzesywanie",
                               "Pilarka łańcuchowa spalinowa PŁ-45", "Plac na otwartym terenie",
                               "Rękawice antywibracyjne", "2 pilarzy", "Temperatura 8 °C, bez opadów");
    // The saw tasks have no second-hand readings. For them the protocol prints only the first
    // hand's task section, and their second-hand cells stay null.
    saw.rows[QStringLiteral("DRGMIWYNIKI")] = {
        handArmTask("Przecinanie kłód", "180 200", {"Ręka lewa: uchwyt przedni", "3,4 3,6", "2,9 3,2", "2,1 2,3"},
                    {nullptr, nullptr, nullptr, nullptr}),
        handArmTask("Okrzesywanie", "60", {"Ręka lewa: uchwyt przedni", "4,4 4,8", "3,9", "2,6"},
                    {nullptr, nullptr, nullptr, nullptr})};
    return {grinder, saw};
}

} // namespace tvx::measure::vibration
