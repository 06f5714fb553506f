/*
 * Builds the sample records a fresh database shows: one room per lighting domain, each a map of
 * room fields plus detail rows keyed by table name. The field names are those of the lighting
 * schema. Emergency zones take their requirement from emergencyRequirements() by index, and each
 * point carries in NrOswStrefa the number of the zone it belongs to.
 */
#include "LightingSampleData.h"

#include "EmergencyRequirements.h"

namespace tvx::measure::lighting {

namespace {

// The literals hold Polish letters, so they are decoded as UTF-8.
QVariant text(const char* s)
{
    return QString::fromUtf8(s);
}

// Every sample zone cites the same office table of EN 12464-1; `em` becomes the required mean
// (NormaE) and `u0` the required uniformity (NormaU).
FieldValues zone(const char* place, const char* kind, const char* readings, const char* point, double em, double u0)
{
    return {{QStringLiteral("Strefa"), text(place)},
            {QStringLiteral("RodzajOsw"), text(kind)},
            {QStringLiteral("Natezenie"), text(readings)},
            {QStringLiteral("NormaTyt"), text("PN-EN 12464-1:2012 tabela 5.26 - Biura")},
            {QStringLiteral("Okreslenie"), text(point)},
            {QStringLiteral("NormaE"), em},
            {QStringLiteral("NormaU"), u0}};
}

// `requirement` must be a valid index into emergencyRequirements(). A quantity the requirement
// leaves unset is stored as a null value, which the report's judgement prints as "--".
FieldValues emergencyZone(const char* description, int requirement)
{
    const EmergencyRequirement& r = emergencyRequirements()[requirement];
    FieldValues z{{QStringLiteral("RodzajStrefy"), text(description)}, {QStringLiteral("Norma"), r.text}};
    z.insert(QStringLiteral("NormaEsr"), r.mean ? QVariant(*r.mean) : QVariant());
    z.insert(QStringLiteral("NormaEmin"), r.minimum ? QVariant(*r.minimum) : QVariant());
    z.insert(QStringLiteral("NormaEmaxDoEmin"), r.ratio ? QVariant(*r.ratio) : QVariant());
    return z;
}

FieldValues point(int zone, const char* name, double lx)
{
    return {{QStringLiteral("NrOswStrefa"), zone}, {QStringLiteral("PunktPomiarowy"), text(name)},
            {QStringLiteral("WynikE"), lx}};
}

// WskaznikR is the same "80" for every sample luminaire.
FieldValues luminaire(const char* type, const char* mounting, const char* height, int count, int broken)
{
    return {{QStringLiteral("TypRodzaj"), text(type)},           {QStringLiteral("RodzajZawieszenia"), text(mounting)},
            {QStringLiteral("WysokoscZaw"), text(height)},       {QStringLiteral("IloscOpraw"), count},
            {QStringLiteral("IloscNieczynnych"), broken},        {QStringLiteral("WskaznikR"), text("80")}};
}

} // namespace

QList<SamplePosition> sampleWorkplaceLighting()
{
    SamplePosition p;
    p.position = {
        {QStringLiteral("MiejscePomiarow"), text("Biuro księgowości, pokój 12")},
        {QStringLiteral("OpisPomieszczenia"), text("Pomieszczenie biurowe 6 x 5 m, okna od strony południowej")},
        {QStringLiteral("ProcesyPracy"), text("Praca przy komputerze, praca z dokumentami")},
        {QStringLiteral("SystemPracy"), text("Jednozmianowy")},
        {QStringLiteral("WarunkiBadan"), text("Pomiary wieczorem, bez światła dziennego, napięcie 230 V")},
        {QStringLiteral("OswietlenieOg"), text("Oprawy LED 4 x 600 x 600 mm, 36 W")},
        {QStringLiteral("OswietlenieMi"), text("Brak")},
        {QStringLiteral("WskaznikRa"), text("Ra > 80")},
    };
    // Readings are one space-separated list per zone. The first zone's five readings average 519.6
    // lx against 500 required, while the third zone's four readings average 466.75 lx, so the
    // sample includes a zone below its requirement.
    p.rows[QStringLiteral("OSWWYNIKI")] = {
        zone("Stanowisko komputerowe, biurko 1", "ogólne", "520 540 498 510 530",
             "Pisanie, pisanie na maszynie, czytanie, przetwarzanie danych", 500, 0.6),
        zone("Strefa bezpośredniego otoczenia biurka 1", "ogólne", "320 305 290 310", "Strefa otoczenia zadania",
             300, 0.4),
        zone("Stanowisko komputerowe, biurko 2", "złożone", "470 455 480 462",
             "Pisanie, pisanie na maszynie, czytanie, przetwarzanie danych", 500, 0.6),
    };
    return {p};
}

QList<SamplePosition> sampleEmergencyLighting()
{
    SamplePosition p;
    p.position = {
        {QStringLiteral("MiejscePomiarow"), text("Korytarz ewakuacyjny, parter")},
        {QStringLiteral("OpisPomieszczenia"), text("Korytarz 30 x 2 m prowadzący do wyjścia ewakuacyjnego")},
        {QStringLiteral("ProcesyPracy"), text("Komunikacja")},
        {QStringLiteral("WarunkiBadan"), text("Pomiary po odłączeniu zasilania podstawowego")},
        {QStringLiteral("CzasDzialania"), text("1 h")},
        {QStringLiteral("CzasZadzialania"), text("poniżej 5 s")},
    };
    // The second row records 1 of its 2 luminaires in IloscNieczynnych.
    p.rows[QStringLiteral("OPREWAK")] = {luminaire("Oprawa ewakuacyjna LED 3 W", "na sufitowe", "2,8 m", 6, 0),
                                         luminaire("Znak ewakuacyjny podświetlany", "na ścienne", "2,2 m", 2, 1)};
    // The escape route takes requirement 0 and the first-aid point takes requirement 3.
    p.rows[QStringLiteral("OSWEWWYNIKI")] = {emergencyZone("Droga ewakuacyjna, oś korytarza", 0),
                                             emergencyZone("Punkt pierwszej pomocy", 3)};
    // Points 1 to 4 belong to zone 1 and point 5 to zone 2. Zone 1's readings range from 0.6 to
    // 2.0 lx, a maximum-to-minimum ratio of about 3.3.
    p.rows[QStringLiteral("OSWEWPUNKT")] = {point(1, "1", 2.0), point(1, "2", 1.0), point(1, "3", 0.6),
                                            point(1, "4", 1.4), point(2, "5", 6.2)};
    return {p};
}

} // namespace tvx::measure::lighting
