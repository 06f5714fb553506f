#include "ReportCommand.h"

#include "ToolDatabase.h"
#include "platform/data/DatabaseError.h"
#include "platform/system/Formats.h"
#include "platform/system/Paths.h"
#include "platform/system/SafeFileWriter.h"
#include "reports/IssuedReports.h"
#include "reports/ReportAssembly.h"

#include <QCommandLineParser>
#include <QFile>
#include <QSqlQuery>
#include <QTextStream>

#include <stdexcept>

namespace tvx::cli {

const char* const kReportHelp =
    "Użycie: tervenix-cli report [--home KATALOG] (--order NUMER | --scope ID) --out PLIK.rtf\n"
    "       tervenix-cli report [--home KATALOG] --issued NUMER_SPRAWOZDANIA [--out PLIK.rtf]\n\n"
    "Składa sprawozdanie z badań tak jak formularz \"Utwórz sprawozdanie z badań.\": dla całego\n"
    "zlecenia o numerze ewidencyjnym NUMER (np. 7/2026) albo dla pozycji zakresu zlecenia ID,\n"
    "z ustawieniami sprawozdania tej bazy danych, i zapisuje je jako plik RTF. Baza danych jest\n"
    "otwierana tylko do odczytu; szablony pochodzą z katalogu SZABLONY katalogu domowego.\n\n"
    "Z --issued wypisuje (albo zapisuje do PLIK.rtf) dokładną treść wydanego sprawozdania, zachowaną\n"
    "w bazie przy \"Wydaj sprawozdanie\", po sprawdzeniu jej skrótu SHA-256. Treść niezgodna ze\n"
    "skrótem nie jest wypisywana (kod wyjścia 1).\n";

namespace {

int printIssued(const QCommandLineParser& parser)
{
    QTextStream err(stderr);
    try {
        auto database = openToolDatabase(parser.value(QStringLiteral("home")));
        const QString number = parser.value(QStringLiteral("issued"));
        const QByteArray bytes = reports::verifiedIssuedBytes(database->connection(), number);
        const auto issued = reports::issuedReportByNumber(database->connection(), number);
        if (!parser.isSet(QStringLiteral("out"))) {
            QFile out;
            if (!out.open(stdout, QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
                throw std::runtime_error("Nie można zapisać na standardowe wyjście.");
            return 0;
        }
        SafeFileWriter file(parser.value(QStringLiteral("out")));
        if (!file.open() || file.device()->write(bytes) != bytes.size() || !file.commit())
            throw std::runtime_error(file.error().toStdString());
        err << QStringLiteral("Sprawozdanie nr %1 z dnia %2, SHA-256 %3: zgodne.\n")
                   .arg(issued->number, formats::date(issued->issued), QString::fromLatin1(issued->sha256));
    } catch (const std::exception& e) {
        err << QString::fromUtf8(e.what()) << '\n';
        return 1;
    }
    return 0;
}

} // namespace

namespace {

qint64 orderByNumber(db::DatabaseModule& database, const QString& number)
{
    QSqlQuery q = database.connection().exec(
        QStringLiteral("SELECT NumerRec FROM ZLECENIE WHERE NumerEwidencyjnyZlecania = ?"), {number});
    QList<qint64> found;
    while (q.next())
        found << q.value(0).toLongLong();
    if (found.isEmpty())
        throw data::DatabaseError(QStringLiteral("Nie ma zlecenia o numerze %1.").arg(number));
    if (found.size() > 1)
        throw data::DatabaseError(
            QStringLiteral("Numer zlecenia %1 występuje %2 razy; wskaż pozycję zakresu opcją --scope.")
                .arg(number)
                .arg(found.size()));
    return found.first();
}

} // namespace

int runReportCommand(const QStringList& args)
{
    QTextStream err(stderr);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("home"), QStringLiteral("katalog domowy"), QStringLiteral("KATALOG")});
    parser.addOption({QStringLiteral("order"), QStringLiteral("numer zlecenia"), QStringLiteral("NUMER")});
    parser.addOption({QStringLiteral("scope"), QStringLiteral("pozycja zakresu"), QStringLiteral("ID")});
    parser.addOption({QStringLiteral("out"), QStringLiteral("plik RTF"), QStringLiteral("PLIK")});
    parser.addOption(
        {QStringLiteral("issued"), QStringLiteral("numer wydanego sprawozdania"), QStringLiteral("NUMER")});
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("pomoc")});
    if (!parser.parse(QStringList{QStringLiteral("report")} + args)) {
        err << parser.errorText() << '\n' << QString::fromUtf8(kReportHelp);
        return 2;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        QTextStream(stdout) << QString::fromUtf8(kReportHelp);
        return 0;
    }
    if (parser.isSet(QStringLiteral("issued"))) {
        if (parser.isSet(QStringLiteral("order")) || parser.isSet(QStringLiteral("scope")) ||
            !parser.positionalArguments().isEmpty()) {
            err << QString::fromUtf8(kReportHelp);
            return 2;
        }
        return printIssued(parser);
    }
    const bool byOrder = parser.isSet(QStringLiteral("order"));
    const bool byScope = parser.isSet(QStringLiteral("scope"));
    bool idOk = true;
    const qint64 scope = byScope ? parser.value(QStringLiteral("scope")).toLongLong(&idOk) : 0;
    const QString out = parser.value(QStringLiteral("out"));
    if (byOrder == byScope || !idOk || out.isEmpty() || !parser.positionalArguments().isEmpty()) {
        err << QString::fromUtf8(kReportHelp);
        return 2;
    }
    try {
        auto database = openToolDatabase(parser.value(QStringLiteral("home")));
        // The templates shipped with this build must be in the home.
        QString error;
        if (!paths::prepareHome(&error))
            throw std::runtime_error(error.toStdString());
        reports::ReportTarget target;
        if (byOrder) {
            target = reports::ReportTarget::wholeOrder(
                orderByNumber(*database, parser.value(QStringLiteral("order"))));
        } else {
            moveToScopeLine(*database, scope);
            target = reports::ReportTarget::line(
                database->orders().field(QStringLiteral("NumerRec")).asInt64(), scope);
        }
        const reports::ReportResult result = reports::assembleReport(*database, target, out);
        for (const QString& m : result.messages)
            err << QString(m).replace(QLatin1Char('\r'), QLatin1Char('\n')) << '\n';
    } catch (const std::exception& e) {
        err << QString::fromUtf8(e.what()) << '\n';
        return 1;
    }
    return 0;
}

} // namespace tvx::cli
