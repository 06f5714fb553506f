/*
 * Builds worked example data for the three chemical methods. Each example position pairs with a
 * MethodSettings builder: the stationary position with sampleStyreneMethod, the direct-reading
 * position with sampleCarbonMonoxideMethod, and the personal position with sampleTolueneMethod.
 * Small helpers build the FieldValues rows. Rows of different tables are grouped by table name,
 * and sample rows are linked to their activity by its 1-based place. The numbers are chosen so
 * that each example has exactly one sample or reading below its method's limit of quantification,
 * which makes the below-limit path of the calculation run.
 */
#include "measure/chemical/ChemicalSampleData.h"

#include <QDate>
#include <QHash>

namespace tvx::measure::chemical {

namespace {

QVariant text(const char* s)
{
    // The literals are UTF-8, so decoding them as UTF-8 keeps the Polish letters intact in the
    // stored texts.
    return QString::fromUtf8(s);
}

FieldValues sample(const char* activity, const char* number, double minutes, const char* massField, double mg)
{
    // The mass goes into whichever field massField names: MoC for shift samples, MoCh for
    // short-term samples.
    return {{QStringLiteral("OpisCzynnosci"), text(activity)},
            {QStringLiteral("NrProbki"), text(number)},
            {QStringLiteral("CzasPobierania"), minutes},
            {QLatin1String(massField), mg}};
}

FieldValues describedPosition(const char* place, const char* name, const char* processes, const char* tools,
                              const char* room, const char* personal, const char* collective, const char* group,
                              const char* conditions)
{
    // Every described position gets a single-shift system and a 480-minute working day, the same
    // length as kShiftMinutes.
    return {{QStringLiteral("MiejscePomiarow"), text(place)},
            {QStringLiteral("Stanowisko"), text(name)},
            {QStringLiteral("ProcesyPracy"), text(processes)},
            {QStringLiteral("Narzedzia"), text(tools)},
            {QStringLiteral("OpisPomieszczenia"), text(room)},
            {QStringLiteral("OchronyOsobiste"), text(personal)},
            {QStringLiteral("OchronyZbiorowe"), text(collective)},
            {QStringLiteral("SystemPracy"), text("Jednozmianowy")},
            {QStringLiteral("CzasTrwaniaDniaRob"), 480},
            {QStringLiteral("LiczebnoscSkladGrupy"), text(group)},
            {QStringLiteral("WarunkiBadan"), text(conditions)}};
}

FieldValues activity(const char* description, double minutes)
{
    // Only the description and the exposure minutes; samples or readings are added by the callers.
    return {{QStringLiteral("OpisCzynnosci"), text(description)}, {QStringLiteral("CzasNarazenia"), minutes}};
}

// A sample of the activity in 1-based place `owner` of its table.
FieldValues airSample(const char* link, int owner, const char* number, double minutes, double mg)
{
    // The link field name changes per table (NrChemStWyniki or NrChemStChWyniki), and owner is the
    // 1-based place of the activity or process the sample belongs to.
    return {{QLatin1String(link), owner},
            {QStringLiteral("NrProbki"), text(number)},
            {QStringLiteral("CzasPob"), minutes},
            {QStringLiteral("Mo"), mg}};
}

FieldValues readings(const char* description, double minutes, const char* ppm)
{
    FieldValues row = activity(description, minutes);
    // Stezenie is a text, so one field can hold several readings separated by spaces and ';', with
    // decimal commas.
    row.insert(QStringLiteral("Stezenie"), text(ppm));
    return row;
}

} // namespace

ChemicalGeometricSample sampleChemicalStationaryPosition()
{
    ChemicalGeometricSample s;
    s.position = describedPosition(
        "Hala laminowania, stanowisko nr 2", "Laminiarz", "Ręczne laminowanie kadłubów łodzi żywicą poliestrową",
        "Wałki i pędzle do laminowania, pistolet do żelkotu", "Hala o wysokości 8 m z wentylacją ogólną",
        "Półmaska z pochłaniaczem A2, rękawice nitrylowe", "Wentylacja ogólna nawiewno-wywiewna, odciąg miejscowy",
        "4 laminiarzy, mężczyźni", "Temperatura 24 °C, ciśnienie 1000 hPa, wilgotność 55 %");
    s.position.insert(QStringLiteral("PrzeplywC"), 0.2);
    s.position.insert(QStringLiteral("PrzeplywCh"), 0.5);
    // With conversion on, 24 °C and 1000 hPa give a factor of (297 × 1013) / (1000 × 293) ≈
    // 1.0268.
    s.position.insert(QStringLiteral("PrzeliczajNaNorm"), true);
    s.position.insert(QStringLiteral("Temp"), 24.0);
    s.position.insert(QStringLiteral("Cisn"), 1000.0);
    // 30-minute samples at 0,2 dm3/min (6 dm3) for the shift, 15-minute
    // samples at 0,5 dm3/min (7,5 dm3) for the short processes; one sample of
    // the finishing work lies below the limit of quantification.
    s.rows[QStringLiteral("CHEMSTWYNIKI")] = {activity("Laminowanie ręczne kadłuba", 240),
                                              activity("Przygotowanie żywicy i mat szklanych", 120),
                                              activity("Prace wykończeniowe i porządkowe", 90)};
    // Samples 1–3 belong to the first activity, 4–5 to the second and 6–7 to the third. Against
    // the method's limit of quantification of 0.005 mg, 0.004 lies below it and 0.008 above. The
    // three activities cover 240 + 120 + 90 = 450 minutes.
    const char* link = "NrChemStWyniki";
    s.rows[QStringLiteral("CHEMSTMAS")] = {
        airSample(link, 1, "S/02/1", 30, 0.17), airSample(link, 1, "S/02/2", 30, 0.19),
        airSample(link, 1, "S/02/3", 30, 0.21), airSample(link, 2, "S/02/4", 30, 0.09),
        airSample(link, 2, "S/02/5", 30, 0.11), airSample(link, 3, "S/02/6", 30, 0.004),
        airSample(link, 3, "S/02/7", 30, 0.008)};
    s.rows[QStringLiteral("CHEMSTCHWYNIKI")] = {activity("Natryskiwanie żelkotu", 15),
                                                activity("Mieszanie żywicy z utwardzaczem", 15)};
    // Samples 8–9 belong to the first process and 10–11 to the second, each 15 minutes long.
    const char* processLink = "NrChemStChWyniki";
    s.rows[QStringLiteral("CHEMSTCHMAS")] = {
        airSample(processLink, 1, "S/02/8", 15, 0.6), airSample(processLink, 1, "S/02/9", 15, 0.52),
        airSample(processLink, 2, "S/02/10", 15, 0.3), airSample(processLink, 2, "S/02/11", 15, 0.36)};
    return s;
}

MethodSettings sampleStyreneMethod()
{
    // Uncertainty mode 2 with only the percentage components set; every other field keeps its
    // MethodSettings default.
    MethodSettings m;
    m.NiepewnoscBwProc = 5;
    m.NiepewnoscAwProc = 6;
    m.WynikMiejsc = 2;
    m.KrotnoscMiejsc = 2;
    m.OblNiepRozsz = 2;
    m.GranicaOznaczalnosci = 0.005;
    m.NDS = 50;
    m.NDSCH = 100;
    return m;
}

ChemicalGeometricSample sampleChemicalInstrumentPosition()
{
    ChemicalGeometricSample s;
    s.position = describedPosition(
        "Magazyn wyrobów gotowych", "Operator wózka widłowego", "Transport palet wózkiem z napędem spalinowym (LPG)",
        "Wózek widłowy z silnikiem spalinowym zasilanym LPG", "Hala magazynowa o wysokości 10 m, bramy rolowane",
        "Brak", "Wentylacja grawitacyjna, otwierane bramy", "6 operatorów, mężczyźni",
        "Temperatura 16 °C, ciśnienie 1012 hPa, wilgotność 60 %");
    // The three activities cover 300 + 120 + 60 = 480 minutes, the whole shift. Readings are in
    // the instrument's unit, and the ';' splits the first activity's readings into two groups.
    s.rows[QStringLiteral("CHEMTOKWYNIKI")] = {readings("Jazda wózkiem w hali magazynowej", 300, "18 22 25; 20 19"),
                                               readings("Załadunek samochodów przy rampie", 120, "12 15 14"),
                                               readings("Przerwy w pomieszczeniu socjalnym", 60, "0,5 0,8")};
    // Both short processes last 15 minutes, the short-term time kShortTermPasteMinutes also uses.
    s.rows[QStringLiteral("CHEMTOKCHWYNIKI")] = {readings("Uruchamianie wózka w zamkniętym boksie", 15, "45 52 48"),
                                                 readings("Wymiana butli LPG", 15, "30 28")};
    return s;
}

MethodSettings sampleCarbonMonoxideMethod()
{
    // GranicaOznaczalnosci is 1, so both readings "0,5 0,8" of the third activity lie below the
    // limit of quantification.
    MethodSettings m;
    m.NiepewnoscBwProc = 5;
    m.NiepewnoscAwProc = 3;
    m.WynikMiejsc = 1;
    m.KrotnoscMiejsc = 2;
    m.OblNiepRozsz = 2;
    m.GranicaOznaczalnosci = 1;
    m.NDS = 23;
    m.NDSCH = 117;
    m.PrzelicznikPPMnaMG = 1.16;
    return m;
}

ChemicalSamplePosition sampleChemicalPersonalPosition(const QDate& measured)
{
    ChemicalSamplePosition s;
    // The calculation date is set one day after the measurement date passed in.
    s.position = {
        {QStringLiteral("DataBadan"), measured},
        {QStringLiteral("DataObliczen"), measured.addDays(1)},
        {QStringLiteral("MiejscePomiarow"), text("Lakiernia, kabina natryskowa nr 1")},
        {QStringLiteral("Stanowisko"), text("Lakiernik")},
        {QStringLiteral("ProcesyPracy"),
         text("Lakierowanie natryskowe elementów stalowych farbami rozpuszczalnikowymi")},
        {QStringLiteral("Narzedzia"), text("Pistolet natryskowy, mieszalnik farb")},
        {QStringLiteral("OpisPomieszczenia"),
         text("Kabina lakiernicza z wentylacją wyciągową w hali o wysokości 6 m")},
        {QStringLiteral("OchronyOsobiste"), text("Półmaska z pochłaniaczem A2, rękawice nitrylowe")},
        {QStringLiteral("OchronyZbiorowe"), text("Wentylacja wyciągowa kabiny, nawiew mechaniczny")},
        {QStringLiteral("SystemPracy"), text("Jednozmianowy")},
        {QStringLiteral("CzasTrwaniaDniaRob"), 480},
        {QStringLiteral("LiczebnoscSkladGrupy"), text("2 lakierników, mężczyźni")},
        {QStringLiteral("WarunkiBadan"), text("Temperatura 22 °C, ciśnienie 1005 hPa, wilgotność 50 %")},
        {QStringLiteral("PrzeplywC"), 0.2},
        {QStringLiteral("PrzeplywCh"), 0.2},
        {QStringLiteral("CzasPobRow"), true},
        {QStringLiteral("PrzeliczajNaNorm"), true},
        {QStringLiteral("Temp"), 22.0},
        {QStringLiteral("Cisn"), 1005.0},
    };
    // Sorbent tubes at 0,2 dm3/min covering the whole shift; the auxiliary
    // work gave a mass below the limit of quantification.
    s.ndsSamples = {
        sample("Malowanie natryskowe elementów", "T/01/1", 120, "MoC", 1.08),
        sample("Przygotowanie farb i rozcieńczalników", "T/01/2", 90, "MoC", 0.54),
        sample("Mycie pistoletu i narzędzi", "T/01/3", 60, "MoC", 0.3),
        sample("Prace pomocnicze w hali", "T/01/4", 210, "MoC", 0.004),
    };
    // The shift samples cover 120 + 90 + 60 + 210 = 480 minutes. Against the method's limit of
    // quantification of 0.01 mg, the 0.004 mg of the auxiliary work is below it. The short-term
    // samples each run 15 minutes at 0.2 dm3/min, which is 3 dm3 of air.
    s.shortTermSamples = {
        sample("Malowanie natryskowe dużych elementów", "T/01/5", 15, "MoCh", 0.195),
        sample("Przelewanie rozcieńczalnika", "T/01/6", 15, "MoCh", 0.165),
        sample("Mycie pistoletu rozcieńczalnikiem", "T/01/7", 15, "MoCh", 0.12),
    };
    return s;
}

MethodSettings sampleTolueneMethod()
{
    // The determination has both a percentage component and an absolute one of 0.002, which
    // validateChemicalMethod reports in mg by default.
    MethodSettings m;
    m.NiepewnoscBwProc = 5;
    m.NiepewnoscAwProc = 8;
    m.NiepewnoscAwJedn = 0.002;
    m.WynikMiejsc = 2;
    m.KrotnoscMiejsc = 2;
    m.OblNiepRozsz = 2;
    m.GranicaOznaczalnosci = 0.01;
    m.NDS = 100;
    m.NDSCH = 200;
    return m;
}

} // namespace tvx::measure::chemical
