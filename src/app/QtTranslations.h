#pragma once

namespace tvx::app {

/// Makes Qt's own dialogs and menus (print, file and folder pickers, context
/// menus of edit fields, standard buttons) speak Polish: installs Qt's Polish
/// translations (Debian package qt6-translations-l10n) into the application.
/// False when they are not installed; Qt's texts then stay English.
bool installQtTranslations();

} // namespace tvx::app
