#include "ErrorReporter.h"

#include "platform/data/DatabaseError.h"
#include "platform/system/HelpTopics.h"
#include "platform/system/Interaction.h"

namespace tvx::db {

using data::DatabaseError;

namespace {

const char* const kFormat = "Niewłaściwy format danych. Wprowadź dane w odpowiednim formacie lub cofnij.";
const char* const kKeyViolation =
    "Powtórzony indeks. Zmień wartość w polu lub cofnij. Rekordy prawdopodobnie powtarzają się.";
const char* const kEmptyField = "Pole nie może być niewypełnione. Wprowadź dane lub cifnij.";
const char* const kRequired = "Wystąpił błąd bazy danych. Sprawdź czy pola wymagane zostały wypełnione.";
const char* const kReadOnly = "Baza danych nie może być modyfikowana. Wciśnij przycisk \"Edycja "
                              "dozwolona/zablokowana\" jeśli chcesz edytować dane.";
const char* const kDatabaseError = "Wystąpił błąd bazy danych.";

// Help topics of the explanations.
constexpr int kFormatHelp = help::DataFormat;
constexpr int kRequiredHelp = help::RequiredFields;
constexpr int kReadOnlyHelp = help::ReadOnlyData;

} // namespace

void reportError(const std::exception& error, Interaction& ui)
{
    QString text = QString::fromUtf8(error.what());

    if (const auto* format = dynamic_cast<const data::FormatError*>(&error)) {
        ui.error(QString::fromUtf8(kFormat), kFormatHelp);
        text = format->message();
    }

    if (const auto* db = dynamic_cast<const DatabaseError*>(&error)) {
        for (int code : db->codes()) {
            if (code == DatabaseError::KeyViolation)
                ui.inform(QString::fromUtf8(kKeyViolation));
            else if (code == DatabaseError::RequiredMissing || code == DatabaseError::ConstraintFailed)
                ui.inform(QString::fromUtf8(kEmptyField));
        }
        text = db->message();
        if (text.contains(QLatin1String("must have a value")))
            ui.error(QString::fromUtf8(kRequired), kRequiredHelp);
        if (text.contains(QLatin1String("cannot be modified")))
            ui.error(QString::fromUtf8(kReadOnly), kReadOnlyHelp);
        ui.inform(QString::fromUtf8(kDatabaseError));
    }

    ui.error(text);
}

} // namespace tvx::db
