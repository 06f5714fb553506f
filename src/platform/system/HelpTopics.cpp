#include "platform/system/HelpTopics.h"

namespace tvx::help {

QString topicText(int topic)
{
    switch (topic) {
    case DataFormat:
        return QStringLiteral("Niewłaściwy format danych.\r\r"
                              "Pole przyjmuje tylko wartości w swoim formacie:\r"
                              " - daty jako dd.MM.rrrr, np. 05.03.2026,\r"
                              " - godziny jako gg:mm, np. 07:30,\r"
                              " - liczby z przecinkiem dziesiętnym, np. 12,5 (bez spacji i bez kropki).\r\r"
                              "Popraw wpisaną wartość albo cofnij zmiany rekordu.");
    case RequiredFields:
        return QStringLiteral(
            "Pola wymagane.\r\r"
            "Rekord nie zostanie zapisany, dopóki nie są wypełnione wszystkie jego pola wymagane. "
            "Komunikat wyświetlony po tym oknie podaje, którego pola brakuje.\r\r"
            "Uzupełnij to pole albo cofnij zmiany rekordu.");
    case ReadOnlyData:
        return QStringLiteral(
            "Dane zablokowane przed zmianą.\r\r"
            "Ten formularz pokazuje dane tylko do odczytu. Aby je zmienić, wciśnij przycisk "
            "\"Edycja dozwolona/zablokowana\" formularza, a po zmianach zablokuj edycję ponownie.");
    default:
        return {};
    }
}

} // namespace tvx::help
