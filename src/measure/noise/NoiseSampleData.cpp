#include "NoiseSampleData.h"

#include "NoiseDescription.h"

namespace tvx::measure::noise {

namespace {

struct SampleNoisePosition {
    const char* name;
    const char* place;
    const char* processes;
    const char* tools;
    const char* room;
    const char* personal;
    const char* collective;
    const char* system;
    int workingDay;
    const char* group;
    const char* conditions;
    QList<NoiseTaskRow> tasks;
};

QList<SampleNoisePosition> samples()
{
    const auto row = [](const char* d, const char* t, const char* l, const char* m, const char* p) {
        return NoiseTaskRow{QString::fromUtf8(d), QString::fromUtf8(t), QString::fromUtf8(l),
                            QString::fromUtf8(m), QString::fromUtf8(p)};
    };
    return {
        {"Operator prasy krawędziowej",
         "Hala produkcyjna nr 2",
         "Gięcie blach stalowych na prasie krawędziowej",
         "Prasa krawędziowa CNC, suwmiarka, kątomierz",
         "Hala stalowa o wysokości 8 m, posadzka betonowa",
         "Wkładki przeciwhałasowe",
         "Obudowa dźwiękochłonna napędu prasy",
         "Jednozmianowy",
         480,
         "3 operatorów, mężczyźni",
         "Temperatura 19 °C, wilgotność 45 %",
         {row("Gięcie blach", "200 210 220", "86,4 87,1 86,8", "101,2 103,5", "128,4 130,1"),
          row("Przygotowanie materiału", "120 130", "82,3 83,0", "96,4", "121,3"),
          row("Przerwy w pomieszczeniu socjalnym", "60", "68,5", "79,2", "102,0")}},
        {"Ślusarz",
         "Warsztat mechaniczny",
         "Szlifowanie, wiercenie i montaż elementów stalowych",
         "Szlifierka kątowa, wiertarka stołowa, klucze",
         "Warsztat o powierzchni 120 m²",
         "Nauszniki przeciwhałasowe",
         "Brak",
         "Jednozmianowy",
         480,
         "2 ślusarzy",
         "Temperatura 20 °C, wilgotność 50 %",
         {row("Szlifowanie", "90 100", "91,2 92,0 91,5", "105,3", "133,2"),
          row("Wiercenie", "150", "84,6 85,2", "98,1", "124,0"),
          row("Prace montażowe", "180", "78,4 79,0", "92,5", "118,7")}},
    };
}

} // namespace

QList<measure::SamplePosition> sampleNoisePositions(const NoiseVariant& variant)
{
    // A week holds five of the sample working days.
    const int days = variant.weekly ? 5 : 1;
    const auto weekly = [days](const QString& durations) {
        if (days == 1)
            return durations;
        QStringList out;
        for (const QString& d : durations.split(QLatin1Char(' ')))
            out << QString::number(d.toInt() * days);
        return out.join(QLatin1Char(' '));
    };
    QList<measure::SamplePosition> out;
    for (const SampleNoisePosition& s : samples()) {
        measure::SamplePosition p;
        const auto text = [](const char* t) { return QVariant(QString::fromUtf8(t)); };
        p.position = {{QStringLiteral("MiejscePomiarow"), text(s.place)},
                      {QStringLiteral("Stanowisko"), text(s.name)},
                      {QStringLiteral("ProcesyPracy"), text(s.processes)},
                      {QStringLiteral("Narzedzia"), text(s.tools)},
                      {QStringLiteral("OpisPomieszczenia"), text(s.room)},
                      {QStringLiteral("OchronyOsobiste"), text(s.personal)},
                      {QStringLiteral("OchronyZbiorowe"), text(s.collective)},
                      {QStringLiteral("SystemPracy"), text(s.system)},
                      // minutes of a day, or hours of a week
                      {QStringLiteral("CzasTrwaniaDniaRob"), variant.weekly ? 40 : s.workingDay},
                      {QStringLiteral("LiczebnoscSkladGrupy"), text(s.group)},
                      {QStringLiteral("WarunkiBadan"), text(s.conditions)}};
        QList<FieldValues>& rows = p.rows[variant.tasksTable];
        for (const NoiseTaskRow& t : s.tasks)
            rows << FieldValues{{QStringLiteral("OpisCzynnosci"), t.OpisCzynnosci},
                                {QStringLiteral("CzasEksp"), weekly(t.CzasEksp)},
                                {QStringLiteral("LAEQi"), t.LAEQi},
                                {QStringLiteral("LAMaks"), t.LAMaks},
                                {QStringLiteral("LCPIK"), t.LCPIK}};
        out << p;
    }
    return out;
}

} // namespace tvx::measure::noise
