#pragma once

#include <QString>

/// Where Tervenix keeps its files. The Tervenix home plays the part of the
/// program directory of the Windows program: it holds Tervenix.INI and the
/// folders Dane, TEMP, SZABLONY, Help and POMOC. Every function reads the
/// environment on each call, so a test can point TERVENIX_HOME elsewhere.
namespace tvx::paths {

/// $TERVENIX_HOME when set and not empty, else ~/.local/share/Tervenix.
QString home();
/// home()/Dane: the local database.
QString dataDir();
/// home()/TEMP: scratch files of reports and printouts.
QString tempDir();
/// home()/SZABLONY: the RTF fragments of the test reports.
QString templatesDir();
/// home()/Help: the program's help documents.
QString helpDir();
/// home()/POMOC: the method instructions.
QString pomocDir();
/// home()/Tervenix.INI: the configuration file.
QString iniFile();
/// home()/Tervenix-engine.ini: how the alias QuTervenix resolves to a database.
QString engineIniFile();
/// The shipped resources: $TERVENIX_RESOURCES when set and not empty, else the
/// folder chosen at build time.
QString resourcesDir();

/// Makes the home usable: creates it and its five folders, then brings in the
/// shipped SZABLONY, Help and POMOC trees without overwriting any file the
/// laboratory changed (see syncResources). Returns false with a message when a
/// folder cannot be created or a file cannot be copied.
bool prepareHome(QString* error = nullptr);

} // namespace tvx::paths
