#pragma once

#include <QString>

#include <functional>

class QApplication;

namespace tvx {
class Interaction;
}

namespace tvx::app {

/// The program's start, in its order: refuse a second copy, prepare the
/// Tervenix home, load Tervenix.INI, fix the formats, pause briefly, connect
/// the database module, create the main window (password and settings record
/// checks), install the error handler, and run until the main window closes.
/// Returns the process exit code; a refused password ends it with 1 before
/// the main window is ever shown. `ui` replaces the real dialogs and
/// `askPassword` the password prompt (tests).
int runTervenix(QApplication& app, Interaction* ui = nullptr, std::function<QString()> askPassword = {});

} // namespace tvx::app
