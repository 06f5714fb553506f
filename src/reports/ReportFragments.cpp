#include "reports/ReportFragments.h"

#include "measure/kit/DomainCatalog.h"
#include "reports/AssessmentTable.h"
#include "reports/ExtraResultTables.h"
#include "reports/ReportDomains.h"

namespace tvx::reports {

namespace {

QStringList rtfNames(const char* spaced)
{
    QStringList names;
    for (const QString& stem : QString::fromLatin1(spaced).split(u' ', Qt::SkipEmptyParts))
        names << stem + QStringLiteral(".rtf");
    return names;
}

} // namespace

QStringList openingFragments()
{
    return rtfNames("START STARTN STARTS STARTNS STARTD STARTDN STARTDS STARTDNS");
}

QStringList namedFragments()
{
    QStringList names = openingFragments();
    names << rtfNames(
        "KLIENT TYTULSPRAWOZDANIA NRSPRAWOZDANIA NUMERZLECENIA WYKONAWCY WYKONAWCYINRSPR "
        "ZARZODZANIE "
        "ENDPSTR ENDPSTRN ENDPSTRS ENDPSTRNIS ENDPOZ ENDPOZN ENDPOZS ENDPOZNIS "
        "KLIENTOPIS PODSTAWAPOM DATABADAN UPRAWNIENIALAB CELBADANIZAKRES CELBADAN METODYKAOGOLNA "
        "WARUNKUMETEO OCENAPODSTAWAIDOP OCENAPODSTAWA WYNIKIPOM OCENAWYNIKOW "
        "SPTABLSTART SPTABLCD1 SPTABLKONIEC "
        "OSTATNIAZAWARTOSC OSTATNIACZESCINFO OSTATNIAOSWIADCZENIE OSTATNIAKONIEC "
        "WYPNAG WYPWIERSZ WYPEND "
        "ZAKRIMETODANAG ZAKRESIMETODAW ZAKRESIMETODAZERO ZAKRESIMETODAS ZAKRESIMETODAEND "
        "NDSCHEMIANAG NDSCHEMIAWI NDSCHEMIAEND NDSPYLNAG NDSPYLWI NDSPYLEND NDSWLONAG NDSWLOWI "
        "NDSWLOEND NDSHALSA NDSDRGANIAOG NDSDRGANIAMI NDSWYDATEK NDSMIKUM NDSOSWIETLENIENAG "
        "NDSOSWIETLENIEPKT NDSOSWIETLENIEEND NDSOSWAW "
        "OCENATABST OCENATABEND OCENATABLICASTAN OCENATABLICAENDSTAN");
    // The tables of similar exposure groups, written by the program's compliance
    // module through extraResultTables, are shipped whether or not it is linked in.
    names << rtfNames("GRUPANARAZENIANAG GRUPANARAZENIAWIERSZ GRUPANARAZENIAKONIEC");
    // The environmental noise report.
    names << rtfNames(
        "TYTULSPRAWOZDANIAHE HSROWSTEPA HSROWSTEPAZRODLANAG HSROWSTEPAZRODLA HSROWSTEPAZRODLAEND HSROWSTEPB "
        "HSROWSTEPPUNKTYNAG HSROWSTEPPUNKTY HSROWSTEPPUNKTYEND HSROWSTEPC HSROWYPNAG HSROWYPWIERSZE HSROWYPEND "
        "HSROWSTEPD HSROWARMETNAG HSROWARMETPKT HSROWARMETEND HSROWSTEPE HSRTABA HSRTABNAG HSRTABWPUNKT "
        "HSRTABWZRUDLO HSRTABWWYNIK HSRTABWNC HSRTABWZRUDLONOC HSRTABWWYNIKNOC HSRTABEND HSRTABOBJ HSROWSTEPF");
    for (const QString& domain : domains::methodologyOrder())
        for (const char* part : {"NAGLOWEK", "METODA", "APARATURA", "WARUNKI", "PODWYKONASTWO"})
            names << domains::fragmentPrefix(domain) + QLatin1String(part) + QStringLiteral(".rtf");
    for (const QString& domain : domains::assessmentOrder())
        for (bool list : {false, true})
            if (const QString row = AssessmentTable::rowFragment(domain, list); !row.isEmpty())
                names << row;
    for (const measure::DomainDescription* d : measure::domainCatalog().builtDomains())
        for (const QStringList& layout : d->reportTables.layouts)
            names << layout;
    for (const ExtraResultTables& extra : extraResultTables())
        names << extra.fragments;
    names.removeDuplicates();
    return names;
}

} // namespace tvx::reports
