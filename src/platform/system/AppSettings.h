#pragma once

#include <QString>

namespace tvx {

/// How the test report writer treats Polish letters (key WORDFONT/Word).
/// The numbers are the ones stored in Tervenix.INI.
enum class WordMode {
    Word7OrOlder = 0, ///< "Word dla Windows 95 wersja 7.0 lub niższa."
    Newer = 1,        ///< "Word wersje wyższe."
    Advanced = 10,    ///< "Zaawansowane.", uses the phrase
};

/// The values of Tervenix.INI the whole program reads. Loaded once at start;
/// the save functions below keep file and memory in step, so a change made in
/// a dialog takes effect without a restart. Defaults are those of a missing
/// file: local database, no alias, no password, Word mode 0.
struct AppSettings {
    QString password;                           ///< USTAWIENIA/OpenP; empty means no password
    bool network = false;                       ///< BAZA/Sieciowa; false = local database
    QString databaseDirectory;                  ///< BAZA/Katalog; used in network mode without alias
    bool useAlias = false;                      ///< BAZA/Alias; open the database through QuTervenix
    QString reportDirectory;                    ///< RAPORT/Katalog; offered when saving test reports
    WordMode wordMode = WordMode::Word7OrOlder; ///< WORDFONT/Word
    QString phrase;                             ///< WORDFONT/Fraza; used by WordMode::Advanced
};

/// The process-wide settings.
AppSettings& settings();

/// Reads `iniPath` into settings(). A missing file or key gives the default;
/// a Word mode other than 0, 1 or 10 counts as 0. Returns false only when an
/// existing file cannot be read; settings() then holds the defaults.
bool loadSettings(const QString& iniPath, QString* error = nullptr);

/// Each writer stores one key in `iniPath`, keeping every other line of the
/// file, and updates settings(). Memory is updated even when the file cannot be
/// written, so the user's choice holds for this session; the false result lets
/// the caller say that it was not saved.
bool savePassword(const QString& iniPath, const QString& value, QString* error = nullptr);
bool saveNetwork(const QString& iniPath, bool value, QString* error = nullptr);
bool saveDatabaseDirectory(const QString& iniPath, const QString& value, QString* error = nullptr);
bool saveUseAlias(const QString& iniPath, bool value, QString* error = nullptr);
bool saveReportDirectory(const QString& iniPath, const QString& value, QString* error = nullptr);
bool saveWordMode(const QString& iniPath, WordMode value, QString* error = nullptr);
bool savePhrase(const QString& iniPath, const QString& value, QString* error = nullptr);

} // namespace tvx
