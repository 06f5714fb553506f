#include "SettingsRecordStep.h"

#include "platform/data/Table.h"
#include "platform/system/Formats.h"
#include "platform/system/Interaction.h"

namespace tvx::app {

namespace {

const char* const kFirstStart =
    "Pierwsze uruchomienie programu. Dziękujemy za zakup naszego produktu !\r\r"
    "Przykładowych klientów i zlecenia możesz usunąć.\r\r"
    "Wprowadź dane laboratorium, personel, wyposażenie badawcze i metody badawcze.\r"
    "Jeśli korzystasz z wersji sieciowej, skonfiguruj połączenie sieciowe. W tym celu czytaj\r"
    "\"Instrukcję\" w menu Pomoc >> Do metod lub pomoc w menu Pomoc >> Do programu.";

const char* const kArchiveReminder = "Pamiętaj o archiwizacji danych.\r\rOstatnio archiwizację prowadzono w dniu ";

/// True when `today` is later than `last` plus `days` (the same day gives no reminder).
bool overdue(const QDate& last, int days, const QDate& today)
{
    return last.isValid() && today > last.addDays(days);
}

} // namespace

bool runSettingsRecordStep(data::Connection& connection, const QDate& today, Interaction& ui)
{
    data::Table settings(connection, QStringLiteral("USTAWIENIA"));
    settings.open();
    if (settings.isEmpty())
        return false;
    settings.first();

    if (settings.field(QStringLiteral("FirstOpen")).asBool()) {
        settings.edit();
        settings.field(QStringLiteral("FirstOpen")).setValue(false);
        settings.field(QStringLiteral("ArchiwizujData")).setValue(today);
        settings.field(QStringLiteral("KontrolujWPBData")).setValue(today);
        settings.post();
        ui.inform(QString::fromUtf8(kFirstStart));
    }

    if (settings.field(QStringLiteral("Archiwizuj")).asBool()) {
        const QDate last = settings.field(QStringLiteral("ArchiwizujData")).asDate();
        if (overdue(last, settings.field(QStringLiteral("ArchiwizujCo")).asInteger(), today))
            ui.inform(QString::fromUtf8(kArchiveReminder) + formats::date(last));
    }

    bool controlDue = false;
    if (settings.field(QStringLiteral("KontrolujWPB")).asBool()
        && !settings.field(QStringLiteral("KontrolujWPBData")).isNull()) {
        controlDue = overdue(settings.field(QStringLiteral("KontrolujWPBData")).asDate(),
                             settings.field(QStringLiteral("KontrolujWPBCo")).asInteger(), today);
    }
    settings.close();
    return controlDue;
}

} // namespace tvx::app
