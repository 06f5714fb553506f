#include "NoiseSampleData.h"

#include "NoiseStore.h"
#include "measure/common/MethodSettings.h"
#include "platform/data/Connection.h"
#include "platform/data/DatabaseError.h"

#include <QDate>
#include <QSqlQuery>

namespace tvx::measure::noise {

namespace {

struct SamplePosition {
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

QList<SamplePosition> samples()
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

QVariant text(const char* s)
{
    return QString::fromUtf8(s);
}

void updateFields(data::Connection& c, const QString& table, const QList<QPair<QString, double>>& values,
                  const QVariant& key)
{
    QStringList sets;
    QVariantList params;
    for (const auto& [field, value] : values) {
        sets << QStringLiteral("\"%1\" = ?").arg(field); // field names are the program's own
        params << value;
    }
    params << key;
    c.exec(
        QStringLiteral("UPDATE \"%1\" SET %2 WHERE NumerRec = ?").arg(table, sets.join(QStringLiteral(", "))),
        params);
}

} // namespace

void insertSampleNoisePositions(data::Connection& c)
{
    QSqlQuery line =
        c.exec(QStringLiteral("SELECT S.NumerRec, S.NrMetody, Z.DataPrzyjecia FROM ZAKRESZLECENIA S "
                              "JOIN METODYBADLAB M ON M.NumerRec = S.NrMetody "
                              "JOIN ZLECENIE Z ON Z.NumerRec = S.NrZlecenia "
                              "WHERE M.Dziedzina = ? ORDER BY S.NumerRec LIMIT 1"),
               {QStringLiteral("HS")});
    if (!line.next())
        return;
    const QVariant lineKey = line.value(0);
    const QVariant methodKey = line.value(1);
    QDate received = QDate::fromString(line.value(2).toString(), Qt::ISODate);
    line.finish();
    if (!received.isValid())
        received = QDate::currentDate();
    const NoiseMethod method = noiseMethod(readMethodSettings(c, methodKey));

    for (const SamplePosition& s : samples()) {
        const QVariant position =
            c.exec(QStringLiteral(
                       "INSERT INTO HALZLEC (NrZleceniaZakr, DataBadan, DataObliczen, MiejscePomiarow, "
                       "Stanowisko, ProcesyPracy, Narzedzia, OpisPomieszczenia, OchronyOsobiste, "
                       "OchronyZbiorowe, SystemPracy, CzasTrwaniaDniaRob, LiczebnoscSkladGrupy, "
                       "WarunkiBadan) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {lineKey, received.addDays(3).toString(Qt::ISODate),
                    received.addDays(5).toString(Qt::ISODate), text(s.place), text(s.name), text(s.processes),
                    text(s.tools), text(s.room), text(s.personal), text(s.collective), text(s.system),
                    s.workingDay, text(s.group), text(s.conditions)})
                .lastInsertId();
        QVariantList rowKeys;
        for (const NoiseTaskRow& t : s.tasks)
            rowKeys << c.exec(QStringLiteral(
                                  "INSERT INTO HALWYNIKI (NrHalZlec, OpisCzynnosci, CzasEksp, LAEQi, "
                                  "LAMaks, LCPIK) VALUES (?, ?, ?, ?, ?, ?)"),
                              {position, t.OpisCzynnosci, t.CzasEksp, t.LAEQi, t.LAMaks, t.LCPIK})
                           .lastInsertId();
        const NoiseOutcome outcome = computeNoise({method, s.tasks});
        if (!outcome.ok())
            throw data::DatabaseError(outcome.error ? outcome.error->message : QStringLiteral("HALZLEC"));
        for (int i = 0; i < rowKeys.size(); ++i)
            updateFields(c, QStringLiteral("HALWYNIKI"), taskValues(outcome.result->rows[i]), rowKeys[i]);
        updateFields(c, QStringLiteral("HALZLEC"), positionValues(*outcome.result), position);
    }
}

} // namespace tvx::measure::noise
