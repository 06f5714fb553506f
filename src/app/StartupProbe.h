#pragma once

#include <QtGlobal>

namespace tvx::db {
class DatabaseModule;
}

namespace tvx::app {

class MainWindow;

/// Hooks for scripts that check the program from outside, driven by the
/// environment (the program itself takes no arguments):
///  - TERVENIX_STARTUP_PROBE=1: once the main window is shown, print the
///    milliseconds since the process started on standard error and quit;
///  - TERVENIX_SCREENSHOTS=<folder>: once the main window is shown, save
///    pictures of it, of the options dialog and of the laboratory form as PNG
///    files there and quit.
/// Returns true when a probe was scheduled.
bool scheduleStartupProbes(MainWindow& window, db::DatabaseModule& database, qint64 processStartMs);

/// While a probe runs nobody sits at the screen: messages shown during the
/// start (the first-start greeting) are pictured into the screenshot folder,
/// if any, and closed as if the user pressed their first button.
void answerStartupMessagesForProbes();

} // namespace tvx::app
