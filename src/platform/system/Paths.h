#pragma once

#include <QString>
#include <QStringList>

/// Where Tervenix keeps its files. The Tervenix home plays the part of the
/// program directory of the Windows program: it holds Tervenix.INI and the
/// folders Dane, TEMP, SZABLONY, Help and POMOC. Every function reads the
/// environment on each call, so a test can point TERVENIX_HOME elsewhere.
namespace tvx::paths {

/// $TERVENIX_HOME when set and not empty, else ~/.local/share/Tervenix
/// (%APPDATA%\Tervenix on Windows).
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
/// The folders that hold the shipped resources (SZABLONY, reference, Help,
/// POMOC), searched in this order: $TERVENIX_RESOURCES alone when set and not
/// empty; else <program folder>/../share/tervenix (on Windows
/// <program folder>/share/tervenix) alone when it exists (the installed
/// program); else the repository's resources and the build's generated ones
/// (help documents), then the installation folder chosen at build time.
/// Never empty.
QStringList resourceRoots();
/// The shipped folder `tree` ("SZABLONY", "reference", "Help"): the first root
/// that holds it, else where the first root would hold it.
QString shippedDir(const QString& tree);
/// The help document `fileName` the "Pomoc" buttons open: the copy in
/// helpDir() when there is one, else the shipped one; when neither exists the
/// path in helpDir(), so a message names where the document belongs.
QString helpDocument(const QString& fileName);

/// Makes the home usable: creates it and its five folders, then brings in the
/// shipped SZABLONY, Help and POMOC trees without overwriting any file the
/// laboratory changed (see syncResources). Returns false with a message when a
/// folder cannot be created or a file cannot be copied.
bool prepareHome(QString* error = nullptr);

} // namespace tvx::paths
