#pragma once

namespace tvx::app {

class MainWindow;

/// Every print command of the program shows its progress on the main window's
/// status-bar progress bar, from the start of the command to its end, and
/// the print preview belongs to the main window.
void wirePrintPath(MainWindow& window);

} // namespace tvx::app
