#include "measure/chemical/ChemicalSampleData.h"

#include <QDate>

namespace tvx::measure::chemical {

namespace {

QVariant text(const char* s)
{
    return QString::fromUtf8(s);
}

FieldValues sample(const char* activity, const char* number, double minutes, const char* massField, double mg)
{
    return {{QStringLiteral("OpisCzynnosci"), text(activity)},
            {QStringLiteral("NrProbki"), text(number)},
            {QStringLiteral("CzasPobierania"), minutes},
            {QLatin1String(massField), mg}};
}

} // namespace

ChemicalSamplePosition sampleChemicalPersonalPosition(const QDate& measured)
{
    ChemicalSamplePosition s;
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
    s.shortTermSamples = {
        sample("Malowanie natryskowe dużych elementów", "T/01/5", 15, "MoCh", 0.195),
        sample("Przelewanie rozcieńczalnika", "T/01/6", 15, "MoCh", 0.165),
        sample("Mycie pistoletu rozcieńczalnikiem", "T/01/7", 15, "MoCh", 0.12),
    };
    return s;
}

MethodSettings sampleTolueneMethod()
{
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
