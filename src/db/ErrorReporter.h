#pragma once

#include <exception>

namespace tvx {
class Interaction;
}

namespace tvx::db {

/// The application's handler of every error no form handled itself. It
/// translates the engine's codes and texts into Polish messages, in a fixed
/// order, and always ends with the error's own text, so a laboratory user
/// knows what went wrong and support can still see the engine's words:
///  - text that is not a valid value: "Niewłaściwy format danych...";
///  - per engine code: key violation (9729) and empty required fields
///    (11950, 11972);
///  - for any database error: the "must have a value" and "cannot be
///    modified" explanations, then "Wystąpił błąd bazy danych.";
///  - finally the error's own message.
/// It never ends the program; the failed dataset stays as the error left it.
void reportError(const std::exception& error, Interaction& ui);

} // namespace tvx::db
