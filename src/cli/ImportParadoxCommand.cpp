#include "ImportParadoxCommand.h"

#include "ToolDatabase.h"
#include "app/ModuleWiring.h"
#include "db/DatabaseModule.h"
#include "import/ParadoxImport.h"
#include "platform/system/AppSettings.h"

#include <QCommandLineParser>
#include <QFile>
#include <QTextStream>

namespace tvx::cli {

namespace {

const char* const kImportHelp =
    "Użycie: tervenix-cli import-paradox --from KATALOG [--home KATALOG]\n\n"
    "Przenosi dane laboratorium z katalogu tabel Paradox (KLIENT.DB, ZLECENIE.DB, HALZLEC.DB ...,\n"
    "z plikami memo .MB obok) do pustej bazy danych katalogu domowego --home (baza lokalna, folder\n"
    "sieciowy albo alias QuTervenix, także baza PostgreSQL). Każda tabela i każde pole trafia do\n"
    "tabeli i pola o tej samej nazwie; numery rekordów i powiązania zostają takie jak były, teksty\n"
    "są przekodowane ze strony kodowej tabeli (1250, 852, 850 albo 437). Wszystko, także tabele\n"
    "bazy, jest zapisywane w jednej transakcji. Na końcu raport: dla każdej tabeli liczba wierszy\n"
    "odczytanych i zaimportowanych, każdy wiersz, pole albo wartość, których nie przeniesiono, z\n"
    "powodem, oraz wiersze do sprawdzenia: powiązania z rekordami, których nie ma, i puste pola wymagane.\n"
    "Baza zawierająca dane nie jest zmieniana. Uszkodzona tabela, brak pliku .MB, nieznana strona\n"
    "kodowa, brak pola klucza NumerRec albo katalog bez tabel: import nie jest wykonywany, baza\n"
    "zostaje taka, jaka była (nowo utworzony plik bazy i katalog Dane są usuwane).\n"
    "Kod wyjścia: 0 - zaimportowano wszystko, 3 - zaimportowano, ale raport wymienia pominięte\n"
    "wiersze lub wartości albo wiersze do sprawdzenia, 1 - nie zaimportowano, 2 - błędne argumenty.\n";

} // namespace

int runImportParadoxCommand(const QStringList& args)
{
    QTextStream err(stderr);
    QTextStream out(stdout);
    QCommandLineParser parser;
    parser.addOption(
        {QStringLiteral("from"), QStringLiteral("katalog tabel Paradox"), QStringLiteral("KATALOG")});
    parser.addOption(
        {QStringLiteral("home"), QStringLiteral("katalog domowy bazy docelowej"), QStringLiteral("KATALOG")});
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("pomoc")});
    if (!parser.parse(QStringList{QStringLiteral("import-paradox")} + args)) {
        err << parser.errorText() << '\n' << QString::fromUtf8(kImportHelp);
        return 2;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        out << QString::fromUtf8(kImportHelp);
        return 0;
    }
    const QString from = parser.value(QStringLiteral("from"));
    if (from.isEmpty() || !parser.positionalArguments().isEmpty()) {
        err << QString::fromUtf8(kImportHelp);
        return 2;
    }
    try {
        useHome(parser.value(QStringLiteral("home")));
        db::DatabaseModule target(QStringLiteral("Import"));
        app::registerModules(target);
        target.connectEmptyTarget(settings(), db::EmptyTargetFor::Import);
        const import::ImportReport report = import::importParadox(
            from, target.connection(), target.schema(), target.links(),
            [&](const QString& file, int index, int count) {
                if (file.isEmpty())
                    return;
                err << QStringLiteral("[%1/%2] %3\n").arg(index + 1).arg(count).arg(file);
                err.flush();
            });
        // What this command made for an import it could not do goes again
        // (the database file, its lock file, the data folder), so the home
        // is as it was and the next run finds no half-made database.
        if (report.refused)
            target.discardCreatedTarget();
        else
            target.connection().close();
        out << report.lines().join(QLatin1Char('\n')) << '\n';
        if (report.refused)
            return 1;
        return report.complete() ? 0 : 3;
    } catch (const std::exception& e) {
        err << QString::fromUtf8(e.what()) << '\n';
        return 1;
    }
}

} // namespace tvx::cli
