// tervenix-cli: the program's calculations, reports and printouts without
// windows, for validation data sets and scripts.
#include "CalcJson.h"
#include "ConsoleInteraction.h"
#include "CopyDatabaseCommand.h"
#include "HistoryCommand.h"
#include "ImportParadoxCommand.h"
#include "MaintenanceCommands.h"
#include "PrintLauncher.h"
#include "ReportCommand.h"
#include "compliance/ComplianceCommand.h"
#include "platform/system/SystemFiles.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QStringList>
#include <QTextStream>

namespace {

const char* const kUsage =
    "Użycie:\n"
    "  tervenix-cli calc DZIEDZINA PLIK.json   oblicza wyniki stanowiska jak przycisk \"Oblicz\"\n"
    "  tervenix-cli compliance PLIK.json       ocenia zgodność grupy narażenia z NDS (PN-EN 689)\n"
    "  tervenix-cli report [--home KATALOG] (--order NUMER | --scope ID) --out PLIK.rtf\n"
    "  tervenix-cli print [--home KATALOG] protocol|cards --scope ID --pdf PLIK.pdf\n"
    "  tervenix-cli copy-database --from KATALOG --to KATALOG\n"
    "  tervenix-cli import-paradox --from KATALOG [--home KATALOG]\n"
    "  tervenix-cli archive [--home KATALOG] --to FOLDER\n"
    "  tervenix-cli restore [--home KATALOG] --from PLIK|FOLDER --yes\n"
    "  tervenix-cli history [--home KATALOG] (--table TABELA --key NUMER | --from DATA --to DATA) [--format csv]\n"
    "  tervenix-cli POLECENIE --help           opis polecenia\n";

const char* const kCalcHelp =
    "Użycie: tervenix-cli calc DZIEDZINA PLIK.json\n\n"
    "Uruchamia ten sam kod obliczeń co przycisk \"Oblicz\" formularza wyników dziedziny\n"
    "na danych z pliku JSON (pola metody, pola stanowiska i wiersze wyników; listy wartości\n"
    "jako tekst, dokładnie tak jak w formularzu) i wypisuje JSON ze wszystkimi wartościami,\n"
    "które obliczenie zapisałoby (bez zaokrągleń), z uwagami, albo z błędem (kolumna, wiersz).\n"
    "Kod wyjścia: 0 - obliczono, 1 - błąd danych, 2 - niepoprawny plik.\n"
    "Opis formatu: docs/cli.md.\n";

int calc(const QStringList& args)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        out << QString::fromUtf8(kCalcHelp);
        return 0;
    }
    if (args.size() != 2) {
        err << QString::fromUtf8(kCalcHelp);
        return 2;
    }
    const tvx::cli::CalcJsonOutcome outcome = tvx::cli::runCalcFile(args[0], args[1]);
    if (outcome.status == tvx::cli::CalcJsonOutcome::MalformedFile) {
        err << outcome.problem << '\n';
        return 2;
    }
    out << QJsonDocument(outcome.output).toJson(QJsonDocument::Indented);
    return int(outcome.status);
}

} // namespace

int main(int argc, char** argv)
{
    // The same bytes on every system: the output is compared and checksummed.
    tvx::sys::prepareStandardStreams();
    // Printouts lay text out with fonts and Qt's widgets: a program of their
    // own, so the other commands start without loading them.
    if (argc > 1 && qstrcmp(argv[1], "print") == 0)
        return tvx::cli::launchPrintCommand(argc, argv);
    QCoreApplication app(argc, argv);
    tvx::cli::ConsoleInteraction console;
    tvx::setInteraction(&console);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty() || args[0] == QLatin1String("--help") || args[0] == QLatin1String("-h")) {
        QTextStream(args.isEmpty() ? stderr : stdout) << QString::fromUtf8(kUsage);
        return args.isEmpty() ? 2 : 0;
    }
    const QString command = args.takeFirst();
    if (command == QLatin1String("calc"))
        return calc(args);
    if (command == QLatin1String("compliance"))
        return tvx::compliance::runComplianceCommand(args);
    if (command == QLatin1String("report"))
        return tvx::cli::runReportCommand(args);
    if (command == QLatin1String("copy-database"))
        return tvx::cli::runCopyDatabaseCommand(args);
    if (command == QLatin1String("import-paradox"))
        return tvx::cli::runImportParadoxCommand(args);
    if (command == QLatin1String("archive"))
        return tvx::cli::runArchiveCommand(args);
    if (command == QLatin1String("restore"))
        return tvx::cli::runRestoreCommand(args);
    if (command == QLatin1String("history"))
        return tvx::cli::runHistoryCommand(args);
    QTextStream(stderr) << QStringLiteral("Nieznane polecenie \"%1\".\n").arg(command) << QString::fromUtf8(kUsage);
    return 2;
}
