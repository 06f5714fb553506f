#include "reports/ReportAssembler.h"

#include "db/DomainNames.h"
#include "platform/data/Connection.h"
#include "reports/ExtraResultTables.h"
#include "reports/IssuedReports.h"
#include "reports/ReportContext.h"
#include "reports/ReportDocument.h"
#include "reports/ReportDomains.h"
#include "reports/ReportPlaceholders.h"
#include "reports/ReportSettings.h"
#include "reports/ResultTables.h"
#include "reports/TDMSprawozdanie.h"

namespace tvx::reports {

namespace {

const QString kAssessmentStage = QStringLiteral("Ocena wyników badań");

/// The fragment of a (header, footer) choice: both, header only, footer only, neither.
QString variant(bool header, bool footer, const char* both, const char* headerOnly, const char* footerOnly,
                const char* neither)
{
    return QLatin1String(header && footer ? both : header ? headerOnly : footer ? footerOnly : neither);
}

} // namespace

void ReportAssembler::section(const char* name, int n)
{
    c_.doc.fragment(QLatin1String(name), values_.body(n));
}

void ReportAssembler::write()
{
    c_.stage(QStringLiteral("Przygotowanie danych"));
    c_.done();
    c_.percent(5);
    if (c_.settings.general().flag(QStringLiteral("Drukuj1Strone")))
        firstPage();
    else
        openingWithoutFirstPage();
    if (c_.settings.general().flag(QStringLiteral("Proste")))
        simple();
    else
        descriptive();
    c_.percent(100);
}

void ReportAssembler::firstPage()
{
    firstPage(QStringLiteral("TYTULSPRAWOZDANIA.rtf"), values_.firstPage());
}

void ReportAssembler::firstPage(const QString& title, const rtf::Placeholders& first)
{
    const SettingsRecord& g = c_.settings.general();
    auto on = [&g](const char* field) { return g.flag(QLatin1String(field)); };
    c_.stage(QStringLiteral("Pierwsza strona sprawozdania"));
    c_.doc.fragment(
        variant(on("Str1Naglowek"), on("Str1Stopka"), "STARTNS.rtf", "STARTN.rtf", "STARTS.rtf", "START.rtf"),
        first);
    if (on("Str1Klient"))
        c_.doc.fragment(QStringLiteral("KLIENT.rtf"), first);
    if (on("Str1TytulSpr")) {
        c_.doc.emptyParagraphs(5);
        c_.doc.fragment(title, first);
    }
    if (on("Str1NrSprawozdania"))
        c_.doc.fragment(QStringLiteral("NRSPRAWOZDANIA.rtf"), first);
    const bool order = on("Str1NrZlecenia"), staff = on("Str1Wykonawcy");
    if (order && !staff) {
        c_.doc.emptyParagraphs(3);
        c_.doc.fragment(QStringLiteral("NUMERZLECENIA.rtf"), first);
    } else if (staff && !order) {
        c_.doc.emptyParagraphs(1);
        c_.doc.fragment(QStringLiteral("WYKONAWCY.rtf"), first);
    } else if (staff && order) {
        c_.doc.emptyParagraphs(1);
        c_.doc.fragment(QStringLiteral("WYKONAWCYINRSPR.rtf"), first);
    }
    if (on("Str1ZarzodzDok")) {
        c_.doc.emptyParagraphs(2);
        c_.doc.fragment(QStringLiteral("ZARZODZANIE.rtf"), first);
    }
    amendmentNotice();
    c_.sectionBreak(true);
    c_.done();
    c_.percent(10);
}

void ReportAssembler::openingWithoutFirstPage()
{
    const SettingsRecord& g = c_.settings.general();
    c_.doc.fragment(variant(g.flag(QStringLiteral("OpisNaglowek")), g.flag(QStringLiteral("OpisStopka")),
                            "STARTDNS.rtf", "STARTDN.rtf", "STARTDS.rtf", "STARTD.rtf"),
                    values_.body(0));
    amendmentNotice();
}

void ReportAssembler::amendmentNotice()
{
    if (const auto& amendment = c_.data.target().amendment) {
        c_.doc.emptyParagraphs(1);
        c_.doc.paragraph(amendmentSentence(*amendment));
    }
}

void ReportAssembler::descriptive()
{
    const SettingsRecord& b = c_.settings.body();
    auto on = [&b](const char* field) { return b.flag(QLatin1String(field)); };
    c_.stage(QStringLiteral("Część opisowa sprawozdania z badań"));
    int s = 1;
    if (on("Klient"))
        section("KLIENTOPIS.rtf", s++);
    if (c_.settings.bodyB().flag(QStringLiteral("PodstawaBadan")))
        section("PODSTAWAPOM.rtf", s++);
    if (on("DataBadan"))
        section("DATABADAN.rtf", s++);
    if (on("UprawnieniaLab"))
        section("UPRAWNIENIALAB.rtf", s++);
    if (on("CalBadan"))
        section(on("ZakresBadan") ? "CELBADANIZAKRES.rtf" : "CELBADAN.rtf", s++);
    if (on("MatodykaBadan"))
        methodology(s++);
    if (on("WarunkiMet"))
        section("WARUNKUMETEO.rtf", s++);
    if (on("OcenaPodstawa"))
        section(on("WartosciDopuszczalne") ? "OCENAPODSTAWAIDOP.rtf" : "OCENAPODSTAWA.rtf", s++);
    if (on("WynikiBadan"))
        section("WYNIKIPOM.rtf", s++);
    c_.done();
    c_.percent(15);

    const bool assessmentFirst = on("Dane2L");
    const bool assessment = b.flag(QStringLiteral("OcenaWyników"));
    if (assessmentFirst) {
        c_.stage(kAssessmentStage);
        if (assessment)
            section("OCENAWYNIKOW.rtf", s++);
        c_.done();
    }
    c_.percent(20);
    resultTables();
    if (!assessmentFirst) {
        c_.sectionBreak(true);
        c_.stage(kAssessmentStage);
        if (assessment)
            section("OCENAWYNIKOW.rtf", s++);
        c_.done();
    }
    c_.percent(95);
    lastPage(s);
}

void ReportAssembler::methodology(int s)
{
    section("METODYKAOGOLNA.rtf", s);
    const QSet<QString> present = c_.data.presentDomains();
    for (const QString& domain : domains::methodologyOrder()) {
        if (!present.contains(domain))
            continue;
        const SettingsRecord& m = c_.settings.method(domain);
        const QString prefix = domains::fragmentPrefix(domain);
        const rtf::Placeholders p = values_.body(s);
        c_.doc.fragment(prefix + QStringLiteral("NAGLOWEK.rtf"), p);
        const struct {
            const char* flag;
            const char* suffix;
        } parts[] = {{"OpisMetody", "METODA.rtf"},
                     {"AparaturaPomiarowa", "APARATURA.rtf"},
                     {"Warunki", "WARUNKI.rtf"},
                     {"Podwykonastwo", "PODWYKONASTWO.rtf"}};
        for (const auto& part : parts)
            if (m.flag(QLatin1String(part.flag)))
                c_.doc.fragment(prefix + QLatin1String(part.suffix), p);
    }
}

void ReportAssembler::simple()
{
    section("SPTABLSTART.rtf", 1);
    section("SPTABLCD1.rtf", 2);
    section("SPTABLKONIEC.rtf", 3);
    c_.percent(20);
    resultTables();
    c_.percent(95);
    lastPage(4);
}

void ReportAssembler::resultTables()
{
    c_.tableCounter = 1;
    c_.percent(25);
    const QSet<QString> present = c_.data.presentDomains();
    const data::Schema& schema = c_.data.connection().schema();
    for (const QString& domain : domains::resultTableOrder()) {
        if (!present.contains(domain))
            continue;
        const ResultTableWriter writer = resultTableWriter(domain, schema);
        if (!writer) {
            missingResultTables(domain);
            continue;
        }
        c_.stage(domains::resultTableStage(domain));
        c_.sectionBreak(c_.settings.portrait(domain));
        writer(c_, c_.settings.layout(domain));
        c_.done();
        if (const int progress = domains::resultTableProgress(domain))
            c_.percent(progress);
    }
    for (const ExtraResultTables& extra : extraResultTables())
        extra.write(c_);
    c_.tablesWritten = c_.tableCounter - 1;
}

void ReportAssembler::missingResultTables(const QString& domain)
{
    const QString name = db::domainName(domain).isEmpty() ? domain : db::domainName(domain);
    const QString stage = domains::resultTableStage(domain);
    c_.stage((stage.isEmpty() ? QStringLiteral("Tabele - ") + name : stage) +
             QStringLiteral(": brak tabel wyników w tej wersji programu"));
    data::Query& lines = c_.data.QWynikZakresZlec;
    lines.setParam(QStringLiteral("Dziedzina"), domain);
    lines.close();
    lines.open();
    for (lines.first(); !lines.eof(); lines.next())
        c_.doc.paragraph(QStringLiteral("Wyniki badań z pozycji zakresu zlecenia „%1” (dziedzina: %2) nie "
                                        "zostały zamieszczone w sprawozdaniu: ta wersja programu nie ma "
                                        "tabel wyników dla tej dziedziny.")
                             .arg(lines.field(QStringLiteral("CechaKrotko")).asString(), name));
    // The stage itself (writing the notice) is complete; its text says what is missing.
    c_.done();
}

void ReportAssembler::lastPage(int s)
{
    const SettingsRecord& g = c_.settings.general();
    auto on = [&g](const char* field) { return g.flag(QLatin1String(field)); };
    if (!on("OstatniaStrona"))
        return;
    c_.stage(QStringLiteral("Ostatnia strona sprawozdania z badań"));
    c_.sectionBreak(true);
    if (on("OstatniaZawartosc"))
        section("OSTATNIAZAWARTOSC.rtf", s++);
    if (on("OstatniaInfo"))
        section("OSTATNIACZESCINFO.rtf", s++);
    if (on("OstatniaOswiadczenia"))
        section("OSTATNIAOSWIADCZENIE.rtf", s++);
    if (on("OststniaKoniec"))
        section("OSTATNIAKONIEC.rtf", s);
    c_.done();
}

} // namespace tvx::reports
