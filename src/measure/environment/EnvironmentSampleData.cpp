#include "measure/environment/EnvironmentSampleData.h"

#include "measure/environment/EnvironmentSchema.h"

namespace tvx::measure::environment {

namespace {

FieldValues row(int point, const char* sources, const char* tp, const char* lak, const char* background)
{
    return {{QStringLiteral("NrHalPPom"), point},
            {QStringLiteral("ZrodloHalasu"), QString::fromUtf8(sources)},
            {QStringLiteral("CzasTp"), QString::fromUtf8(tp)},
            {QStringLiteral("LAK"), QString::fromUtf8(lak)},
            {QStringLiteral("LATlo"), QString::fromUtf8(background)}};
}

FieldValues point(const char* number, const char* description, const char* n, const char* e, const char* temp,
                  const char* tempNight)
{
    return {{QStringLiteral("NumPunktuPom"), QString::fromUtf8(number)},
            {QStringLiteral("OpisPunktu"), QString::fromUtf8(description)},
            {QStringLiteral("WysokoscPunktu"), QStringLiteral("4 m")},
            {QStringLiteral("WspN"), QString::fromUtf8(n)},
            {QStringLiteral("WspE"), QString::fromUtf8(e)},
            {QStringLiteral("Temp"), QString::fromUtf8(temp)},
            {QStringLiteral("Wilgotnosc"), QStringLiteral("62")},
            {QStringLiteral("Predkosc"), QStringLiteral("1,8")},
            {QStringLiteral("Kierunek"), QStringLiteral("SW")},
            {QStringLiteral("Cisnienie"), QStringLiteral("1012")},
            {QStringLiteral("TempNoc"), QString::fromUtf8(tempNight)},
            {QStringLiteral("WilgotnoscNoc"), QStringLiteral("78")},
            {QStringLiteral("PrednoscNoc"), QStringLiteral("1,2")},
            {QStringLiteral("KierunekNoc"), QStringLiteral("W")},
            {QStringLiteral("CisnienieNoc"), QStringLiteral("1013")},
            {QStringLiteral("UwagiObserwacje"), QStringLiteral("Brak zjawisk zakłócających pomiar.")}};
}

} // namespace

QList<SamplePosition> sampleEnvironmentPositions()
{
    SamplePosition plant;
    plant.position = {
        {QStringLiteral("CharDzialalnosci"), QStringLiteral("Produkcja elementów stalowych")},
        {QStringLiteral("SystemPracyZakladu"), QStringLiteral("Dwuzmianowy, 6:00 - 22:00; w nocy sprężarkownia")},
        {QStringLiteral("DopOrgan"), QStringLiteral("Starosta Powiatowy")},
        {QStringLiteral("DopRodzajDecyzji"), QStringLiteral("Decyzja o dopuszczalnym poziomie hałasu")},
        {QStringLiteral("DopData"), QStringLiteral("12.03.2024")},
        {QStringLiteral("DopLD"), QStringLiteral("55 dB")},
        {QStringLiteral("DopLN"), QStringLiteral("45 dB")},
        {QStringLiteral("OpisTerenu"), QStringLiteral("Teren zabudowy mieszkaniowo-usługowej")},
        {QStringLiteral("OkreslenieWgPlanu"), QStringLiteral("MU - zabudowa mieszkaniowo-usługowa")},
        {QStringLiteral("RodzajZabudowy"), QStringLiteral("Domy jednorodzinne")},
        {QStringLiteral("OdlegloscZabudowy"), QStringLiteral("ok. 60 m")},
        {QStringLiteral("WysokocsZabudowy"), QStringLiteral("2 kondygnacje")},
        {QStringLiteral("InneObiektyOdb"), QStringLiteral("Ściana hali produkcyjnej")},
        {QStringLiteral("WarunkiMetrologiczne"), QStringLiteral("Bez opadów, nawierzchnia sucha")},
        {QStringLiteral("DataiCzasPomiarow"), QStringLiteral("Dzień 10:00 - 14:00, noc 23:00 - 24:00")},
        {QLatin1String(kPointLocations), QStringLiteral("Punkty na granicy terenów chronionych akustycznie")},
        {QStringLiteral("WynikiKalibracji"), QStringLiteral("Przed pomiarem 94,0 dB, po pomiarze 94,0 dB")},
        {QStringLiteral("UwagiTlo"), QStringLiteral("Tło mierzone przy wyłączonych źródłach")},
        {QStringLiteral("ZrudlaHalOpis"), QStringLiteral("Sprężarkownia i wentylatory dachowe hali")}};
    plant.rows[QLatin1String(kSources)] = {
        {{QStringLiteral("ZrudloHalasu"), QStringLiteral("Sprężarkownia")},
         {QStringLiteral("CzasPracy"), QStringLiteral("całodobowo")},
         {QStringLiteral("Charakterystyka"), QStringLiteral("Dwie sprężarki śrubowe w budynku murowanym")}},
        {{QStringLiteral("ZrudloHalasu"), QStringLiteral("Wentylatory dachowe")},
         {QStringLiteral("CzasPracy"), QStringLiteral("6:00 - 22:00")},
         {QStringLiteral("Charakterystyka"), QStringLiteral("Cztery wentylatory wyciągowe na dachu hali")}}};
    plant.rows[QLatin1String(kPoints)] = {point("1", "Granica działki mieszkalnej od strony północnej",
                                                "50°15'12\"", "19°01'44\"", "18", "12"),
                                          point("2", "Granica działki mieszkalnej od strony wschodniej",
                                                "50°15'09\"", "19°01'51\"", "19", "11")};
    plant.rows[QLatin1String(kDayRows)] = {
        row(1, "Sprężarkownia, wentylatory", "360", "52,1/60; 53,4/60; 52,8/60", "41,2 42,0"),
        row(1, "Sprężarkownia", "120", "48,6/60; 49,2/60; 48,9/60", "41,5"),
        row(2, "Sprężarkownia, wentylatory", "480", "50,2/60; 51,0/60; 50,6/60", "44,1 44,5")};
    plant.rows[QLatin1String(kNightRows)] = {row(1, "Sprężarkownia", "60", "44,3/60; 45,0/60; 44,6/60", "36,2"),
                                             row(2, "Sprężarkownia", "60", "42,1/60; 42,9/60; 42,4/60", "35,8")};
    return {plant};
}

} // namespace tvx::measure::environment
