#include "ChangeLogTables.h"

#include "platform/data/ChangeLog.h"
#include "platform/data/Schema.h"

namespace tvx::db {

void addChangeLog(data::Schema& schema)
{
    schema.add(data::changelog::tableDef());
    // Two lines are the same when they tell the same change of the same field
    // at the same moment: a restore keeps every line of both databases once.
    schema.changeLog().keep({QString::fromLatin1(data::changelog::kTable),
                             {},
                             {QStringLiteral("Czas"), QStringLiteral("Tabela"), QStringLiteral("Klucz"),
                              QStringLiteral("Rodzaj"), QStringLiteral("Pole"), QStringLiteral("Nowa")},
                             QStringLiteral("Zapisów historii zmian nie można zmieniać ani usuwać.")});

    data::ChangeLogDef& log = schema.changeLog();
    const QString order = QStringLiteral("ZLECENIE"), line = QStringLiteral("ZAKRESZLECENIA");
    log.track(order, QStringLiteral("NrKlienta"), QStringLiteral("KLIENT"));
    log.track(line, QStringLiteral("NrZlecenia"), order);
    for (const char* t : {"PERSONELZLEC", "WYPZLEC"})
        log.track(QString::fromLatin1(t), QStringLiteral("NrZlecZakr"), line);

    const QString method = QStringLiteral("METODYBADLAB");
    log.track(method);
    for (const char* t : {"NORMYMETODY", "WYPDLAMETODY", "PERSONELMETODY", "ZAKRMETODY", "PODSTNDSMETODY",
                          "NIEPEWNOSCI_A", "NIEPEWNOSCI_B", "NIEPEWNOSCI_C"})
        log.track(QString::fromLatin1(t), QStringLiteral("NrMetody"), method);

    const QString equipment = QStringLiteral("WYPOSAZENIE");
    log.track(equipment);
    for (const char* t : {"WZORCOWANIA", "SPROKRESOWE", "KONSERWACJA"})
        log.track(QString::fromLatin1(t), QStringLiteral("NumerWyp"), equipment);
}

} // namespace tvx::db
