#include "HistoryCommand.h"

#include "ToolDatabase.h"
#include "history/HistoryExport.h"
#include "platform/system/Formats.h"
#include "platform/system/SafeFileWriter.h"

#include <QCommandLineParser>
#include <QFile>
#include <QTextStream>

#include <stdexcept>

namespace tvx::cli {

const char* const kHistoryHelp =
    "Użycie: tervenix-cli history [--home KATALOG] (--table TABELA --key NUMER [--details]\n"
    "                             | [--from DD.MM.RRRR] [--to DD.MM.RRRR] [--person OSOBA])\n"
    "                             [--format json|csv] [--out PLIK]\n\n"
    "Wypisuje z historii zmian bazy danych zmiany jednego rekordu (tabela i numer rekordu;\n"
    "z --details także wierszy pod nim, np. wyników stanowiska) albo wszystkie zmiany okresu,\n"
    "od najnowszej: czas, osoba, komputer, użytkownik serwera, operacja, rodzaj zmiany, tabela,\n"
    "rekord, pole, wartość poprzednia i nowa (tak jak pokazuje je program). Format JSON (domyślny)\n"
    "albo CSV (pola rozdzielone średnikiem, UTF-8). Bez --out wynik idzie na standardowe wyjście.\n"
    "Baza danych jest otwierana tylko do odczytu.\n";

namespace {

std::optional<QDate> dateOption(const QCommandLineParser& parser, const QString& name)
{
    if (!parser.isSet(name))
        return std::nullopt;
    const std::optional<QDate> d = formats::parseDate(parser.value(name));
    if (!d)
        throw std::invalid_argument(
            QStringLiteral("Niepoprawna data --%1: %2 (wpisz DD.MM.RRRR).").arg(name, parser.value(name)).toStdString());
    return d;
}

} // namespace

int runHistoryCommand(const QStringList& args)
{
    QTextStream err(stderr);
    QCommandLineParser parser;
    for (const char* name : {"home", "table", "key", "from", "to", "person", "format", "out"})
        parser.addOption({QString::fromLatin1(name), QString::fromLatin1(name), QStringLiteral("WARTOŚĆ")});
    parser.addOption({QStringLiteral("details"), QStringLiteral("wiersze pod rekordem")});
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("pomoc")});
    if (!parser.parse(QStringList{QStringLiteral("history")} + args)) {
        err << parser.errorText() << '\n' << QString::fromUtf8(kHistoryHelp);
        return 2;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        QTextStream(stdout) << QString::fromUtf8(kHistoryHelp);
        return 0;
    }
    const QString format = parser.isSet(QStringLiteral("format")) ? parser.value(QStringLiteral("format")) : QStringLiteral("json");
    const bool byRecord = parser.isSet(QStringLiteral("table"));
    bool keyOk = !byRecord;
    history::HistoryFilter filter;
    try {
        if (byRecord) {
            filter = history::HistoryFilter::record(parser.value(QStringLiteral("table")).toUpper(),
                                                    parser.value(QStringLiteral("key")).toLongLong(&keyOk),
                                                    parser.isSet(QStringLiteral("details")));
        }
        filter.person = parser.value(QStringLiteral("person"));
        filter.from = dateOption(parser, QStringLiteral("from"));
        filter.to = dateOption(parser, QStringLiteral("to"));
    } catch (const std::invalid_argument& e) {
        err << QString::fromUtf8(e.what()) << '\n';
        return 2;
    }
    if (!keyOk || (parser.isSet(QStringLiteral("key")) && !byRecord) ||
        (format != QLatin1String("json") && format != QLatin1String("csv")) || !parser.positionalArguments().isEmpty()) {
        err << QString::fromUtf8(kHistoryHelp);
        return 2;
    }
    try {
        auto database = openToolDatabase(parser.value(QStringLiteral("home")));
        const data::Schema& schema = database->schema();
        if (byRecord && !schema.changeLog().isTracked(filter.table))
            throw std::runtime_error(QStringLiteral("Historia zmian nie obejmuje tabeli %1.").arg(filter.table).toStdString());
        const QList<history::ChangeLine> lines = history::readHistory(database->connection(), filter);
        const QByteArray text =
            format == QLatin1String("csv") ? history::historyCsv(schema, lines) : history::historyJson(schema, lines);
        if (!parser.isSet(QStringLiteral("out"))) {
            QFile out;
            if (!out.open(stdout, QIODevice::WriteOnly) || out.write(text) != text.size())
                throw std::runtime_error("Nie można zapisać na standardowe wyjście.");
            return 0;
        }
        SafeFileWriter file(parser.value(QStringLiteral("out")));
        if (!file.open() || file.device()->write(text) != text.size() || !file.commit())
            throw std::runtime_error(file.error().toStdString());
    } catch (const std::exception& e) {
        err << QString::fromUtf8(e.what()) << '\n';
        return 1;
    }
    return 0;
}

} // namespace tvx::cli
