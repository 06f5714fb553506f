/*
 * Describes how the two lighting domains fill the test report. Each table names its report
 * fragments, the placeholders filled once per room from the room record, and, for each detail
 * table, the placeholders filled for each of its rows from that row's fields. The helpers below
 * adjust a ReportValue made by reportValue: they add decimals, fix a single decimal, or judge a
 * result against a requirement field of the same row. Workplace lighting prints its zones as plain
 * rows; emergency lighting prints its luminaires, then its zones with their points.
 */
#include "LightingReport.h"

namespace tvx::measure::lighting {

namespace {

using F = ReportFormat;

// Every judged placeholder of both tables uses this same text, so a missing requirement or result
// prints alike everywhere.
const QString kNoJudgement = QStringLiteral("--");

// Keeps the format's own rounding and adds `extra` places to it; the uniformity columns below use
// 2.
ReportValue finer(const char* placeholder, const char* field, F format, int extra)
{
    ReportValue v = reportValue(placeholder, field, format);
    v.extraDecimals = extra;
    return v;
}

// Fixes the places at one whatever the method settings say, matching the "0.0" format that
// StosunekE and URown have in the schema.
ReportValue oneDecimal(const char* placeholder, const char* field, F format)
{
    ReportValue v = reportValue(placeholder, field, format);
    v.decimals = 1;
    return v;
}

/// "TAK" when `field` meets the requirement `limit` (at least it, or at most
/// it); "--" when the requirement or the result is missing.
ReportValue judged(const char* placeholder, const char* field, const char* limit, bool atMost)
{
    // A ratio is judged with atMost, and mean and minimum illuminances are judged as minimums. For
    // example, <EDEPN> compares the row's StosunekE against its NormaEmaxDoEmin.
    ReportValue v = reportValue(placeholder, field, atMost ? F::AtMost : F::AtLeast, kNoJudgement);
    v.limitField = QLatin1String(limit);
    return v;
}

} // namespace

ReportTables workplaceLightingReportTables()
{
    ReportTables t;
    t.sequence = QStringLiteral("rows");
    // Only layout 1 is defined, built from the OSWTAB fragments NAG, WY and WYEND.
    t.layouts[1] = fragmentNames("OSWTAB", {"NAG", "WY", "WYEND"});
    t.anyLayout = true; // one layout, whatever number the report settings hold
    t.position = {reportValue("<OSWIETLENIEOGOLNE>", "OswietlenieOg", F::Text),
                  reportValue("<OSWOETLENIEMIEJSCOWE>", "OswietlenieMi", F::Text),
                  reportValue("<WSKAZNIKRA>", "WskaznikRa", F::Text)};
    // Natezenie is printed as stored, the readings list as typed, while the computed mean and
    // uniformity go through the value and uncertainty formats.
    t.rows[QStringLiteral("OSWWYNIKI")] = {
        reportValue("<MIEJSCEBADOSW>", "Strefa", F::Text),
        reportValue("<RODZAJOSW>", "RodzajOsw", F::Text),
        reportValue("<EPOMIAR>", "Natezenie", F::Stored),
        reportValue("<ESR>", "SrednieE", F::Value),
        reportValue("<UESR>", "USrednie", F::Uncertainty),
        reportValue("<ENDN>", "NormaE", F::Value),
        finer("<RSR>", "Rownomiernosc", F::Value, 2),
        finer("<URSR>", "URownomiernosc", F::Uncertainty, 2),
        finer("<RNDN>", "NormaU", F::Value, 2),
        // EN 12464-1: the maintained illuminance and the uniformity are minimums.
        judged("<EOCENA>", "SrednieE", "NormaE", false),
        judged("<ROCENA>", "Rownomiernosc", "NormaU", false),
    };
    return t;
}

ReportTables emergencyLightingReportTables()
{
    ReportTables t;
    // This sequence prints each zone together with its points, and the eight OSWEWTAB fragments
    // serve the luminaire list and the zone and point lines.
    t.sequence = QStringLiteral("zonesWithPoints");
    t.layouts[1] =
        fragmentNames("OSWEWTAB", {"NAG", "OPR", "OPREND", "WYNAG", "WYSTREFA", "WY", "WYSCAL", "WYEND"});
    t.anyLayout = true;
    t.position = {reportValue("<BADANEPOMIESZCZENIE>", "MiejscePomiarow", F::Text),
                  reportValue("<CZASZADZIALANIA>", "CzasZadzialania", F::Text),
                  reportValue("<CZASSTOSOWANIA>", "CzasDzialania", F::Text)};
    t.rows[QStringLiteral("OPREWAK")] = {
        reportValue("<RODZOPRAWY>", "TypRodzaj", F::Text),
        reportValue("<SPOSOBZAWIESZENIA>", "RodzajZawieszenia", F::Text),
        reportValue("<WYSOPR>", "WysokoscZaw", F::Text),
        reportValue("<RAOPR>", "WskaznikR", F::Text),
        reportValue("<UWAGIOPR>", "Uwagi", F::Text),
        reportValue("<ILOSCOPR>", "IloscOpraw", F::Integer),
        reportValue("<NIECZYNNECHOPR>", "IloscNieczynnych", F::Integer),
    };
    // The requirements use the general format because any of them may be empty for a zone; the
    // judgement of that quantity then shows "--".
    t.rows[QStringLiteral("OSWEWWYNIKI")] = {
        reportValue("<STREFAOSWE>", "RodzajStrefy", F::Text),
        reportValue("<NORMAOE>", "Norma", F::Text),
        reportValue("<ESRNORMA>", "NormaEsr", F::General),
        reportValue("<EMINNORMA>", "NormaEmin", F::General),
        reportValue("<EDENORMA>", "NormaEmaxDoEmin", F::General),
        reportValue("<ESROE>", "SrednieE", F::Value),
        reportValue("<UESROE>", "UEsr", F::Uncertainty),
        reportValue("<EMIN>", "MinE", F::Value),
        reportValue("<UEMIN>", "UEmin", F::Uncertainty),
        reportValue("<EMAX>", "MaxE", F::Value),
        oneDecimal("<EDEOE>", "StosunekE", F::Value),
        oneDecimal("<UEDEOE>", "URown", F::Uncertainty),
        // EN 1838: required mean and minimum illuminances, a permitted maximum ratio Emax/Emin.
        judged("<ESRPN>", "SrednieE", "NormaEsr", false),
        judged("<EMINPN>", "MinE", "NormaEmin", false),
        judged("<EDEPN>", "StosunekE", "NormaEmaxDoEmin", true),
    };
    t.rows[QStringLiteral("OSWEWPUNKT")] = {
        reportValue("<PUNKTOE>", "PunktPomiarowy", F::Text),
        reportValue("<EIOE>", "WynikE", F::Value),
        reportValue("<EMINNORMA>", "NormaEmin", F::General), // the zone's required minimum beside each point
        judged("<EIPN>", "WynikE", "NormaEmin", false),
    };
    return t;
}

} // namespace tvx::measure::lighting
