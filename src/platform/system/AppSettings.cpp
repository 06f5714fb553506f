#include "platform/system/AppSettings.h"

#include "platform/system/IniFile.h"

namespace tvx {

namespace {

struct Key {
    const char* section;
    const char* key;
};

constexpr Key passwordKey{"USTAWIENIA", "OpenP"};
constexpr Key networkKey{"BAZA", "Sieciowa"};
constexpr Key databaseDirectoryKey{"BAZA", "Katalog"};
constexpr Key aliasKey{"BAZA", "Alias"};
constexpr Key reportDirectoryKey{"RAPORT", "Katalog"};
constexpr Key wordModeKey{"WORDFONT", "Word"};
constexpr Key phraseKey{"WORDFONT", "Fraza"};

QString text(const IniFile& ini, Key k)
{
    return ini.value(QLatin1String(k.section), QLatin1String(k.key));
}

bool flag(const IniFile& ini, Key k)
{
    return ini.boolValue(QLatin1String(k.section), QLatin1String(k.key), false);
}

WordMode toWordMode(int stored)
{
    switch (stored) {
    case int(WordMode::Newer):
        return WordMode::Newer;
    case int(WordMode::Advanced):
        return WordMode::Advanced;
    default:
        return WordMode::Word7OrOlder;
    }
}

// The single writer behind every save function: memory first, then the file.
template <typename T>
bool store(const QString& iniPath, Key k, T AppSettings::*member, const T& value, const QString& stored,
           QString* error)
{
    settings().*member = value;
    return writeIniValue(iniPath, QLatin1String(k.section), QLatin1String(k.key), stored, error);
}

QString boolText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

AppSettings& settings()
{
    static AppSettings instance;
    return instance;
}

bool loadSettings(const QString& iniPath, QString* error)
{
    AppSettings& s = settings();
    s = AppSettings{};
    IniFile ini;
    if (!ini.load(iniPath, error))
        return false;
    s.password = text(ini, passwordKey);
    s.network = flag(ini, networkKey);
    s.databaseDirectory = text(ini, databaseDirectoryKey);
    s.useAlias = flag(ini, aliasKey);
    s.reportDirectory = text(ini, reportDirectoryKey);
    s.wordMode =
        toWordMode(ini.intValue(QLatin1String(wordModeKey.section), QLatin1String(wordModeKey.key), 0));
    s.phrase = text(ini, phraseKey);
    return true;
}

bool savePassword(const QString& iniPath, const QString& value, QString* error)
{
    return store(iniPath, passwordKey, &AppSettings::password, value, value, error);
}

bool saveNetwork(const QString& iniPath, bool value, QString* error)
{
    return store(iniPath, networkKey, &AppSettings::network, value, boolText(value), error);
}

bool saveDatabaseDirectory(const QString& iniPath, const QString& value, QString* error)
{
    return store(iniPath, databaseDirectoryKey, &AppSettings::databaseDirectory, value, value, error);
}

bool saveUseAlias(const QString& iniPath, bool value, QString* error)
{
    return store(iniPath, aliasKey, &AppSettings::useAlias, value, boolText(value), error);
}

bool saveReportDirectory(const QString& iniPath, const QString& value, QString* error)
{
    return store(iniPath, reportDirectoryKey, &AppSettings::reportDirectory, value, value, error);
}

bool saveWordMode(const QString& iniPath, WordMode value, QString* error)
{
    return store(iniPath, wordModeKey, &AppSettings::wordMode, value, QString::number(int(value)), error);
}

bool savePhrase(const QString& iniPath, const QString& value, QString* error)
{
    return store(iniPath, phraseKey, &AppSettings::phrase, value, value, error);
}

} // namespace tvx
