#pragma once

#include <QString>

namespace tvx::app {

class MainWindow;

/// What the main window remembers between starts: its size and position (or
/// that it was maximised), the positions of its splitters and the column
/// widths of its three grids. Kept in Tervenix-okno.ini in the Tervenix home,
/// apart from the laboratory's configuration, and written by the program's
/// safe file writing (a failure keeps the previous file; nothing is shown).
namespace mainWindowLayout {

/// The file in the current home.
QString file();
/// Applies what was saved to `window` (before it is shown). True when a saved
/// layout was found; false leaves the window as built.
bool restore(MainWindow& window);
/// Saves the current layout of `window`; false when it could not be written.
bool save(const MainWindow& window);
/// True when the saved layout says the window was maximised (or nothing was saved).
bool savedMaximized();

} // namespace mainWindowLayout

} // namespace tvx::app
