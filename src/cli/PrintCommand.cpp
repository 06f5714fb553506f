#include "PrintCommand.h"

#include "ToolDatabase.h"
#include "measure/common/DomainRegistry.h"
#include "measure/MeasureDomains.h"
#include "measure/common/PositionSession.h"
#include "platform/print/PreparedReport.h"
#include "platform/print/PrintOutput.h"
#include "platform/print/Report.h"
#include "platform/print/ReportLayout.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace tvx::cli {

const char* const kPrintHelp =
    "Użycie: tervenix-cli print [--home KATALOG] protocol|cards --scope ID --pdf PLIK.pdf\n\n"
    "Przygotowuje protokół z badań (protocol) albo karty badań (cards) pozycji zakresu zlecenia\n"
    "o numerze ID, tak jak \"Drukuj\" listy stanowisk, i zapisuje je jako PDF. Baza danych\n"
    "katalogu domowego Tervenix (domyślnie ~/.local/share/Tervenix, w systemie Windows\n"
    "%APPDATA%\\Tervenix) jest otwierana tylko do odczytu.\n";

int runPrintCommand(const QStringList& args)
{
    QTextStream err(stderr);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("home"), QStringLiteral("katalog domowy"), QStringLiteral("KATALOG")});
    parser.addOption({QStringLiteral("scope"), QStringLiteral("pozycja zakresu"), QStringLiteral("ID")});
    parser.addOption({QStringLiteral("pdf"), QStringLiteral("plik PDF"), QStringLiteral("PLIK")});
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("pomoc")});
    if (!parser.parse(QStringList{QStringLiteral("print")} + args)) {
        err << parser.errorText() << '\n' << QString::fromUtf8(kPrintHelp);
        return 2;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        QTextStream(stdout) << QString::fromUtf8(kPrintHelp);
        return 0;
    }
    const QStringList what = parser.positionalArguments();
    bool idOk = false;
    const qint64 id = parser.value(QStringLiteral("scope")).toLongLong(&idOk);
    const QString pdf = parser.value(QStringLiteral("pdf"));
    if (what.size() != 1 || (what[0] != QLatin1String("protocol") && what[0] != QLatin1String("cards")) || !idOk
        || pdf.isEmpty()) {
        err << QString::fromUtf8(kPrintHelp);
        return 2;
    }
    const auto kind = what[0] == QLatin1String("protocol") ? measure::Printout::Kind::Protocol
                                                          : measure::Printout::Kind::Cards;
    try {
        auto database = openToolDatabase(parser.value(QStringLiteral("home")));
        moveToScopeLine(*database, id);
        const QString code = database->scopeLines().field(QStringLiteral("Dziedzina")).asString();
        const measure::DomainDescriptor* domain = measure::builtDomains().find(code);
        if (!domain) {
            err << QStringLiteral("Dziedzina \"%1\" pozycji %2 nie ma jeszcze wydruków w tej wersji programu.\n").arg(code).arg(id);
            return 1;
        }
        const measure::Printout* printout = nullptr;
        for (const measure::Printout& p : domain->printouts)
            if (p.kind == kind)
                printout = &p;
        if (!printout) {
            err << QStringLiteral("Dziedzina \"%1\" nie ma takiego wydruku.\n").arg(code);
            return 1;
        }
        measure::PositionSession session(*database, measure::builtDomains(), *domain);
        const std::unique_ptr<print::Report> report = printout->build(session);
        if (!report) {
            err << QStringLiteral("Brak danych do wydruku pozycji %1.\n").arg(id);
            return 1;
        }
        const print::PreparedReport prepared = print::ReportLayout::prepare(*report);
        QString problem;
        if (!print::PrintOutput::savePdf(prepared, pdf, &problem)) {
            err << problem << '\n';
            return 1;
        }
    } catch (const std::exception& e) {
        err << QString::fromUtf8(e.what()) << '\n';
        return 1;
    }
    return 0;
}

} // namespace tvx::cli
