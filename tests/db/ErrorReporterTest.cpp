#include "db/ErrorReporter.h"
#include "platform/data/DatabaseError.h"
#include "platform/system/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using tvx::Interaction;
using tvx::ScriptedInteraction;
using tvx::data::DatabaseError;

namespace {

const QString kKey = QStringLiteral(
    "Powtórzony indeks. Zmień wartość w polu lub cofnij. Rekordy prawdopodobnie powtarzają się.");
const QString kEmpty = QStringLiteral("Pole nie może być niewypełnione. Wprowadź dane lub cifnij.");
const QString kRequired =
    QStringLiteral("Wystąpił błąd bazy danych. Sprawdź czy pola wymagane zostały wypełnione.");
const QString kReadOnly = QStringLiteral("Baza danych nie może być modyfikowana. Wciśnij przycisk \"Edycja "
                                         "dozwolona/zablokowana\" jeśli chcesz edytować dane.");
const QString kDb = QStringLiteral("Wystąpił błąd bazy danych.");
const QString kFormat =
    QStringLiteral("Niewłaściwy format danych. Wprowadź dane w odpowiednim formacie lub cofnij.");

struct Case {
    const char* name;
    std::function<void()> raise;
    QStringList expected;    ///< texts in the order shown
    QList<int> helpContexts; ///< help context of each, 0 = none
};

void raiseAndReport(const Case& c, ScriptedInteraction& ui)
{
    try {
        c.raise();
    } catch (const std::exception& e) {
        tvx::db::reportError(e, ui);
    }
}

} // namespace

TEST(ErrorReporter, ShowsTheMessagesInTheirFixedOrder)
{
    const QString both = QStringLiteral("Field 'Nazwa' must have a value; Field 'Adres' cannot be modified");
    const QList<Case> cases = {
        {"key violation",
         [] { throw DatabaseError(QStringLiteral("Key violation."), {DatabaseError::KeyViolation}); },
         {kKey, kDb, QStringLiteral("Key violation.")},
         {0, 0, 0}},
        {"required field",
         [] { throw DatabaseError(QStringLiteral("Field 'Adres' must have a value")); },
         {kRequired, kDb, QStringLiteral("Field 'Adres' must have a value")},
         {10310, 0, 0}},
        {"both substrings",
         [&] { throw DatabaseError(both); },
         {kRequired, kReadOnly, kDb, both},
         {10310, 10330, 0, 0}},
        {"not-null constraint",
         [] {
             throw DatabaseError(QStringLiteral("Pole \"Data\" nie może pozostać niewypełnione."),
                                 {DatabaseError::RequiredMissing});
         },
         {kEmpty, kDb, QStringLiteral("Pole \"Data\" nie może pozostać niewypełnione.")},
         {0, 0, 0}},
        {"two engine codes",
         [] {
             throw DatabaseError(QStringLiteral("x"),
                                 {DatabaseError::ConstraintFailed, DatabaseError::KeyViolation, 1234});
         },
         {kEmpty, kKey, kDb, QStringLiteral("x")},
         {0, 0, 0, 0}},
        {"bad typed value",
         [] { throw tvx::data::FormatError(QStringLiteral("'1,,2' nie jest poprawną liczbą (pole NDS).")); },
         {kFormat, QStringLiteral("'1,,2' nie jest poprawną liczbą (pole NDS).")},
         {10400, 0}},
        {"other error",
         [] { throw std::runtime_error("Brak pamięci"); },
         {QStringLiteral("Brak pamięci")},
         {0}},
    };
    for (const Case& c : cases) {
        ScriptedInteraction ui;
        raiseAndReport(c, ui);
        EXPECT_EQ(ui.texts(), c.expected) << c.name;
        QList<int> help;
        for (const auto& s : ui.shown())
            help << s.helpContext;
        EXPECT_EQ(help, c.helpContexts) << c.name;
    }
}
