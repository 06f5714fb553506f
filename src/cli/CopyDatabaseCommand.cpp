#include "CopyDatabaseCommand.h"

#include "ToolDatabase.h"
#include "app/ModuleWiring.h"
#include "db/DatabaseCopy.h"
#include "platform/system/AppSettings.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace tvx::cli {

namespace {

const char* const kCopyHelp =
    "Użycie: tervenix-cli copy-database --from KATALOG --to KATALOG\n\n"
    "Kopiuje wszystkie tabele bazy danych katalogu domowego --from do pustej bazy danych katalogu\n"
    "domowego --to: każdą bazę wskazują ustawienia jej katalogu (Tervenix.INI: baza lokalna,\n"
    "folder sieciowy albo alias QuTervenix z pliku Tervenix-engine.ini, także baza PostgreSQL).\n"
    "Tak przenosi się dane z pliku SQLite na serwer PostgreSQL i z powrotem. Baza źródłowa jest\n"
    "tylko czytana. Baza docelowa musi być pusta (nowy plik albo pusta baza na serwerze); kopia\n"
    "powstaje w jednej transakcji, z kontrolą liczby wierszy każdej tabeli, i przy błędzie baza\n"
    "docelowa zostaje taka, jaka była.\n"
    "Kod wyjścia: 0 - skopiowano, 1 - nie skopiowano, 2 - błędne argumenty.\n";

QString canonical(const QString& home)
{
    const QFileInfo info(home);
    return info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
}

} // namespace

int runCopyDatabaseCommand(const QStringList& args)
{
    QTextStream err(stderr);
    QTextStream out(stdout);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("from"), QStringLiteral("katalog domowy bazy źródłowej"), QStringLiteral("KATALOG")});
    parser.addOption({QStringLiteral("to"), QStringLiteral("katalog domowy bazy docelowej"), QStringLiteral("KATALOG")});
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("pomoc")});
    if (!parser.parse(QStringList{QStringLiteral("copy-database")} + args)) {
        err << parser.errorText() << '\n' << QString::fromUtf8(kCopyHelp);
        return 2;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        out << QString::fromUtf8(kCopyHelp);
        return 0;
    }
    const QString from = parser.value(QStringLiteral("from"));
    const QString to = parser.value(QStringLiteral("to"));
    if (from.isEmpty() || to.isEmpty() || !parser.positionalArguments().isEmpty()) {
        err << QString::fromUtf8(kCopyHelp);
        return 2;
    }
    if (canonical(from) == canonical(to)) {
        err << QStringLiteral("Katalog źródłowy i docelowy to ten sam katalog %1; nic nie skopiowano.\n").arg(from);
        return 1;
    }
    try {
        auto source = openToolDatabase(from, QStringLiteral("Zrodlo"));
        useHome(to);
        db::DatabaseModule target(QStringLiteral("Kopia"));
        app::registerModules(target);
        const bool created = target.connectEmptyTarget(settings());
        const QString where = target.connection().filePath();
        std::vector<db::CopiedTable> copied;
        try {
            copied = db::copyDatabase(source->connection(), target.connection(), target.schema(),
                                      [&](const QString& table, int index, int count) {
                                          err << QStringLiteral("[%1/%2] %3\n").arg(index + 1).arg(count).arg(table);
                                          err.flush();
                                      });
        } catch (...) {
            target.connection().close();
            if (created)
                QFile::remove(where);
            throw;
        }
        qint64 rows = 0;
        for (const db::CopiedTable& t : copied) {
            out << t.name << '\t' << t.rows << '\n';
            rows += t.rows;
        }
        err << QStringLiteral("Skopiowano %1 tabel, %2 wierszy, z %3 do %4.\n")
                   .arg(copied.size())
                   .arg(rows)
                   .arg(source->connection().filePath(), where);
        return 0;
    } catch (const std::exception& e) {
        err << QString::fromUtf8(e.what()) << '\n';
        return 1;
    }
}

} // namespace tvx::cli
