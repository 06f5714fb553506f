#include "LightingReport.h"

namespace tvx::measure::lighting {

namespace {

using F = ReportFormat;

const QString kNoJudgement = QStringLiteral("--");

ReportValue value(const char* placeholder, const char* field, F format, std::optional<QString> null = {})
{
    return {QLatin1String(placeholder), QLatin1String(field), format, std::move(null)};
}

ReportValue finer(const char* placeholder, const char* field, F format, int extra)
{
    ReportValue v = value(placeholder, field, format);
    v.extraDecimals = extra;
    return v;
}

ReportValue oneDecimal(const char* placeholder, const char* field, F format)
{
    ReportValue v = value(placeholder, field, format);
    v.decimals = 1;
    return v;
}

/// "TAK" when `field` meets the requirement `limit` (at least it, or at most
/// it); "--" when the requirement or the result is missing.
ReportValue judged(const char* placeholder, const char* field, const char* limit, bool atMost)
{
    ReportValue v = value(placeholder, field, atMost ? F::AtMost : F::AtLeast, kNoJudgement);
    v.limitField = QLatin1String(limit);
    return v;
}

QStringList names(const char* prefix, std::initializer_list<const char*> roles)
{
    QStringList out;
    for (const char* r : roles)
        out << QLatin1String(prefix) + QLatin1String(r) + QStringLiteral(".rtf");
    return out;
}

} // namespace

ReportTables workplaceLightingReportTables()
{
    ReportTables t;
    t.sequence = QStringLiteral("rows");
    t.layouts[1] = names("OSWTAB", {"NAG", "WY", "WYEND"});
    t.position = {value("<OSWIETLENIEOGOLNE>", "OswietlenieOg", F::Text),
                  value("<OSWOETLENIEMIEJSCOWE>", "OswietlenieMi", F::Text),
                  value("<WSKAZNIKRA>", "WskaznikRa", F::Text)};
    t.rows[QStringLiteral("OSWWYNIKI")] = {
        value("<MIEJSCEBADOSW>", "Strefa", F::Text),
        value("<RODZAJOSW>", "RodzajOsw", F::Text),
        value("<EPOMIAR>", "Natezenie", F::Stored),
        value("<ESR>", "SrednieE", F::Value),
        value("<UESR>", "USrednie", F::Uncertainty),
        value("<ENDN>", "NormaE", F::Value),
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
    t.sequence = QStringLiteral("zonesWithPoints");
    t.layouts[1] = names("OSWEWTAB", {"NAG", "OPR", "OPREND", "WYNAG", "WYSTREFA", "WY", "WYSCAL", "WYEND"});
    t.position = {value("<BADANEPOMIESZCZENIE>", "MiejscePomiarow", F::Text),
                  value("<CZASZADZIALANIA>", "CzasZadzialania", F::Text),
                  value("<CZASSTOSOWANIA>", "CzasDzialania", F::Text)};
    t.rows[QStringLiteral("OPREWAK")] = {
        value("<RODZOPRAWY>", "TypRodzaj", F::Text),
        value("<SPOSOBZAWIESZENIA>", "RodzajZawieszenia", F::Text),
        value("<WYSOPR>", "WysokoscZaw", F::Text),
        value("<RAOPR>", "WskaznikR", F::Text),
        value("<UWAGIOPR>", "Uwagi", F::Text),
        value("<ILOSCOPR>", "IloscOpraw", F::Integer),
        value("<NIECZYNNECHOPR>", "IloscNieczynnych", F::Integer),
    };
    t.rows[QStringLiteral("OSWEWWYNIKI")] = {
        value("<STREFAOSWE>", "RodzajStrefy", F::Text),
        value("<NORMAOE>", "Norma", F::Text),
        value("<ESRNORMA>", "NormaEsr", F::General),
        value("<EMINNORMA>", "NormaEmin", F::General),
        value("<EDENORMA>", "NormaEmaxDoEmin", F::General),
        value("<ESROE>", "SrednieE", F::Value),
        value("<UESROE>", "UEsr", F::Uncertainty),
        value("<EMIN>", "MinE", F::Value),
        value("<UEMIN>", "UEmin", F::Uncertainty),
        value("<EMAX>", "MaxE", F::Value),
        oneDecimal("<EDEOE>", "StosunekE", F::Value),
        oneDecimal("<UEDEOE>", "URown", F::Uncertainty),
        // EN 1838: required mean and minimum illuminances, a permitted maximum ratio Emax/Emin.
        judged("<ESRPN>", "SrednieE", "NormaEsr", false),
        judged("<EMINPN>", "MinE", "NormaEmin", false),
        judged("<EDEPN>", "StosunekE", "NormaEmaxDoEmin", true),
    };
    t.rows[QStringLiteral("OSWEWPUNKT")] = {
        value("<PUNKTOE>", "PunktPomiarowy", F::Text),
        value("<EIOE>", "WynikE", F::Value),
        value("<EMINNORMA>", "NormaEmin", F::General), // the zone's required minimum beside each point
        judged("<EIPN>", "WynikE", "NormaEmin", false),
    };
    return t;
}

} // namespace tvx::measure::lighting
