#include "MaintenanceCommands.h"

#include "ToolDatabase.h"
#include "app/ModuleWiring.h"
#include "db/DatabaseArchive.h"
#include "db/DatabaseModule.h"
#include "platform/system/AppSettings.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>

namespace tvx::cli {

namespace {

const char* const kArchiveHelp =
    "Użycie: tervenix-cli archive [--home KATALOG] --to FOLDER\n\n"
    "Zapisuje spójną kopię bazy danych katalogu domowego (lokalnej, z folderu sieciowego albo z serwera\n"
    "PostgreSQL) w folderze FOLDER jako plik Tervenix.sqlite, także gdy program pracuje na tej bazie.\n"
    "Kopia powstaje pod nazwą tymczasową i dopiero cała zastępuje starszą kopię w tym folderze.\n"
    "Zapisuje datę archiwizacji w ustawieniach programu. Do uruchamiania z cron lub systemd.\n"
    "Kod wyjścia: 0 - kopia zapisana (gdy nie udało się zapisać daty archiwizacji, uwaga na\n"
    "standardowym wyjściu błędów), 1 - kopia nie została zapisana, 2 - błędne argumenty.\n";

const char* const kRestoreHelp =
    "Użycie: tervenix-cli restore [--home KATALOG] --from PLIK|FOLDER --yes\n\n"
    "Zastępuje całą zawartość bazy danych katalogu domowego kopią (plik Tervenix.sqlite albo folder,\n"
    "w którym leży). Kopia jest najpierw sprawdzana (spójność, wersja programu); baza jest zastępowana\n"
    "w jednej transakcji, więc przy błędzie zostaje taka, jaka była. Dotychczasowe dane zostaną\n"
    "utracone: opcja --yes potwierdza, że tego chcesz.\n"
    "Kod wyjścia: 0 - przywrócono, 1 - nie przywrócono, 2 - błędne argumenty.\n";

struct Parsed {
    int status = -1; ///< set when the command ends during parsing
    QString home;
    QString path;
    bool confirmed = false;
};

Parsed parse(const QStringList& args, const char* command, const char* help, const QString& pathOption,
             bool needsConfirmation)
{
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("home"), QStringLiteral("katalog domowy"), QStringLiteral("KATALOG")});
    parser.addOption({pathOption, QStringLiteral("miejsce kopii"), QStringLiteral("MIEJSCE")});
    if (needsConfirmation)
        parser.addOption({QStringLiteral("yes"), QStringLiteral("potwierdzenie")});
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("pomoc")});
    Parsed p;
    if (!parser.parse(QStringList{QString::fromLatin1(command)} + args)) {
        QTextStream(stderr) << parser.errorText() << '\n' << QString::fromUtf8(help);
        p.status = 2;
        return p;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        QTextStream(stdout) << QString::fromUtf8(help);
        p.status = 0;
        return p;
    }
    p.home = parser.value(QStringLiteral("home"));
    p.path = parser.value(pathOption);
    p.confirmed = needsConfirmation && parser.isSet(QStringLiteral("yes"));
    if (p.path.isEmpty() || !parser.positionalArguments().isEmpty() || (needsConfirmation && !p.confirmed)) {
        QTextStream(stderr) << QString::fromUtf8(help);
        p.status = 2;
    }
    return p;
}

/// The database of the home, opened for maintenance.
std::unique_ptr<db::DatabaseModule> openHomeDatabase(const QString& home)
{
    useHome(home);
    auto database = std::make_unique<db::DatabaseModule>();
    app::registerModules(*database);
    database->connectConfigured(settings());
    return database;
}

std::function<void(int)> percentOnStderr()
{
    return [last = -1](int percent) mutable {
        if (percent / 10 == last / 10)
            return;
        last = percent;
        QTextStream(stderr) << percent << "%\n";
    };
}

} // namespace

int runArchiveCommand(const QStringList& args)
{
    const Parsed p = parse(args, "archive", kArchiveHelp, QStringLiteral("to"), false);
    if (p.status >= 0)
        return p.status;
    try {
        auto database = openHomeDatabase(p.home);
        QString dateNotRecorded;
        const QString file = database->archive(p.path, percentOnStderr(), &dateNotRecorded);
        QTextStream(stderr) << QStringLiteral("Baza danych została skopiowana do %1.\n").arg(file);
        // The copy is made: a date that could not be noted is a notice, not a failure.
        if (!dateNotRecorded.isEmpty())
            QTextStream(stderr) << QStringLiteral("Uwaga: ") << dateNotRecorded << '\n';
        return 0;
    } catch (const std::exception& e) {
        QTextStream(stderr) << QString::fromUtf8(e.what()) << '\n';
        return 1;
    }
}

int runRestoreCommand(const QStringList& args)
{
    const Parsed p = parse(args, "restore", kRestoreHelp, QStringLiteral("from"), true);
    if (p.status >= 0)
        return p.status;
    const QString file = QFileInfo(p.path).isDir() ? db::archiveFileIn(p.path) : p.path;
    try {
        auto database = openHomeDatabase(p.home);
        database->restore(file, percentOnStderr());
        QTextStream(stderr) << QStringLiteral("Kopia została przywrócona.\n");
        return 0;
    } catch (const std::exception& e) {
        QTextStream(stderr) << QString::fromUtf8(e.what()) << '\n';
        return 1;
    }
}

} // namespace tvx::cli
