#include "MicroclimateReport.h"

namespace tvx::measure::microclimate {

namespace {

using F = ReportFormat;

const QString kNull = QStringLiteral("---");

ReportValue value(const char* placeholder, const char* field, F format, std::optional<QString> null = {},
                  int decimals = -1)
{
    return {QLatin1String(placeholder), QLatin1String(field), format, std::move(null), QString(), decimals};
}

ReportValue yesNo(const char* placeholder, const char* field, const char* yes, const char* no)
{
    ReportValue v = value(placeholder, field, F::YesNo, kNull);
    v.trueText = QString::fromUtf8(yes);
    v.falseText = QString::fromUtf8(no);
    return v;
}

/// The readings of `stems` at the three heights as typed ("<TAGI>" … "<TAKI>").
QList<ReportValue> readings(std::initializer_list<std::pair<const char*, const char*>> stems)
{
    QList<ReportValue> out;
    for (const auto& [placeholder, field] : stems)
        for (const char* h : {"G", "B", "K"}) {
            const QString p = QStringLiteral("<%1%2I>").arg(QLatin1String(placeholder), QLatin1String(h));
            out << ReportValue{p, QLatin1String(field) + QLatin1String(h), F::Stored, kNull};
        }
    return out;
}

/// What every microclimate position writes: its environment and its clothing.
QList<ReportValue> environment()
{
    return {yesNo("<SRODOWISKOJEDNORODNE>", "SrodowiskoJednorodne", "Środowisko jednorodne",
                  "Środowisko nie jednorodne"),
            value("<ODZIEZOPIS>", "OpisOdziezy", F::Text)};
}

} // namespace

ReportTables hotReportTables()
{
    ReportTables t;
    taskLayouts(t, "MIKGOTAB", "MikroklimatGTabela3");
    t.position = environment();
    t.position << value("<WBGT>", "WBGT", F::Value) << value("<UWBGT>", "UWGBT", F::Uncertainty)
               << value("<WBGTODNIESIENIA>", "WBGTodniesienia", F::General)
               << value("<CZASODNIESIENIA>", "Te", F::General) << value("<PMV>", "PMV", F::Value, {}, 2)
               << value("<METABOLIZM>", "Metabolizm", F::Value, {}, 0)
               << value("<CLO>", "Icl", F::Value, {}, 2)
               << yesNo("<OSOBAZAAKLIMATYZOWANA>", "Zaaklimatyzowana",
                        "Osoba zaaklimatyzowana w środowisku gorącym",
                        "Osoba niezaaklimatyzowana w środowisku gorącym")
               << yesNo("<RUCHPOWIETRZA>", "RuchPowOdczuwalny", "Odczuwalny ruch powietrza",
                        "Nie odczuwalny ruch powietrza")
               << yesNo("<NASLONECZNIENIE>", "Znaslonecznieniem", "Stanowisko na zewnątrz z nasłonecznieniem",
                        "Stanowisko bez nasłonecznienia");
    QList<ReportValue>& rows = t.rows[QStringLiteral("MIKGOWYNIKI")];
    rows << value("<CZYNNOSCH>", "OpisCzynnosci", F::Text) << value("<CZASZH>", "CzasEksp", F::General);
    rows << readings({{"TA", "Ta"}, {"TG", "Tg"}, {"TNW", "Tnw"}});
    rows << value("<WBGTGI>", "WBGTG", F::Value, kNull) << value("<WBGTBI>", "WBGTB", F::Value, kNull)
         << value("<WBGTKI>", "WBGTK", F::Value, kNull) << value("<TASR>", "Ta", F::Value)
         << value("<TGSR>", "Tg", F::Value) << value("<TNWSR>", "Tnw", F::Value)
         << value("<WBGTI>", "WBGT", F::Value) << value("<UWBGTI>", "UWBGT", F::Uncertainty);
    return t;
}

AssessmentRows hotAssessment()
{
    AssessmentRows a;
    a.tableFragment = QStringLiteral("OCENATABWYMG.rtf");
    a.listFragment = QStringLiteral("OCENATABLICAMG.rtf");
    a.columns = {{QStringLiteral("WYNIK1W"), QStringLiteral("WBGT")},
                 {QStringLiteral("WYNIK1U"), QStringLiteral("UWGBT")},
                 {QStringLiteral("WYNIK2W"), QStringLiteral("WBGTodniesienia")},
                 {QStringLiteral("WYNIK3W"), QStringLiteral("PMV")},
                 {QStringLiteral("WYNIK3U"), QStringLiteral("Metabolizm")},
                 {QStringLiteral("WYNIK3K"), QStringLiteral("Icl")}};
    a.cells = {value("<WSKAZNIKWBGTOCENA>", "WYNIK1W", F::Value, kNull),
               value("<NIEPEWNOSCWBGTAOCENA>", "WYNIK1U", F::Uncertainty, kNull),
               value("<NDNWBGTOCENA>", "WYNIK2W", F::Value, kNull),
               value("<MEATBOLIZMOCENA>", "WYNIK3U", F::Value, kNull, 0),
               value("<ICLOCENA>", "WYNIK3K", F::Value, kNull, 2)};
    return a;
}

ReportTables moderateReportTables()
{
    ReportTables t;
    taskLayouts(t, "MIKUMTAB", "MikroklimatUTabela3");
    t.position = environment();
    t.position << value("<PMV>", "PMV", F::Value) << value("<UPMV>", "UPMV", F::Uncertainty)
               << value("<PPD>", "PPD", F::Value, {}, 1) << value("<UPPD>", "UPPD", F::Uncertainty, {}, 1)
               << value("<CZASODNIESIENIA>", "Te", F::General)
               << value("<METABOLIZM>", "Metabolizm", F::General) << value("<CLO>", "Icl", F::General)
               << value("<TOP>", "To", F::General) << value("<VAR>", "Var", F::General);
    QList<ReportValue>& rows = t.rows[QStringLiteral("MIKUMWYNIKI")];
    rows << value("<CZYNNOSCH>", "OpisCzynnosci", F::Text) << value("<CZASZH>", "CzasEksp", F::General);
    rows << readings({{"TA", "Ta"}, {"TG", "Tg"}, {"RH", "RH"}, {"VA", "Va"}});
    rows << value("<TASR>", "Ta", F::Value) << value("<TGSR>", "Tg", F::Value)
         << value("<RHSR>", "RH", F::Value) << value("<VASR>", "Va", F::Value)
         << value("<VARSRI>", "Var", F::Value) << value("<TOSRI>", "To", F::Value)
         << value("<TRSRI>", "Tr", F::Value) << value("<PDAI>", "PDa", F::Value)
         << value("<PDRI>", "PDr", F::Value) << value("<DRI>", "DR", F::Value)
         << value("<PMVI>", "PMV", F::Value) << value("<UPMVI>", "UPMV", F::Uncertainty)
         << value("<PPDI>", "PPD", F::Value, {}, 1) << value("<UPPDI>", "UPPD", F::Uncertainty, {}, 1);
    return t;
}

AssessmentRows moderateAssessment()
{
    AssessmentRows a;
    a.tableFragment = QStringLiteral("OCENATABWYMU.rtf");
    a.listFragment = QStringLiteral("OCENATABLICAMU.rtf");
    a.columns = {{QStringLiteral("WYNIK1W"), QStringLiteral("PMV")},
                 {QStringLiteral("WYNIK1U"), QStringLiteral("UPMV")},
                 {QStringLiteral("WYNIK2W"), QStringLiteral("PPD")},
                 {QStringLiteral("WYNIK2U"), QStringLiteral("UPPD")},
                 {QStringLiteral("WYNIK3W"), QStringLiteral("Metabolizm")},
                 {QStringLiteral("WYNIK3U"), QStringLiteral("Icl")}};
    a.cells = {value("<WSKAZNIKPMVOCENA>", "WYNIK1W", F::Value, kNull),
               value("<NIEPEWNOSCPMVAOCENA>", "WYNIK1U", F::Uncertainty, kNull),
               value("<WSKAZNIKPPDOCENA>", "WYNIK2W", F::Value, kNull),
               value("<NIEPEWNOSCPPDOCENA>", "WYNIK2U", F::Uncertainty, kNull)};
    return a;
}

ReportTables coldReportTables()
{
    ReportTables t;
    taskLayouts(t, "MIKZITAB", "MikroklimatZTabela3");
    t.position = environment();
    t.position << value("<PMV>", "PMV", F::Value, {}, 2) << value("<CLO>", "Icl", F::Value, {}, 2)
               << value("<TEH>", "Te", F::General);
    QList<ReportValue>& rows = t.rows[QStringLiteral("MIKZIWYNIKI")];
    rows << value("<CZYNNOSCH>", "OpisCzynnosci", F::Text) << value("<CZASZH>", "CzasEksp", F::General)
         << value("<METABOLIZMI>", "Metabolizm", F::General);
    rows << readings({{"TA", "Ta"}, {"TG", "Tg"}, {"RH", "RH"}, {"VA", "Va"}});
    rows << value("<TASR>", "Ta", F::Value) << value("<TGSR>", "Tg", F::Value)
         << value("<RHSR>", "RH", F::Value) << value("<VASR>", "Va", F::Value)
         << value("<TOSRI>", "To", F::Value) << value("<TRSRI>", "Tr", F::Value)
         << value("<VARSRI>", "Var", F::Value) << value("<IREQ2M>", "IREQm", F::Value)
         << value("<UIREQ2M>", "UIREQm", F::Uncertainty);
    ReportValue fine = value("<IREQ1M>", "IREQm2J", F::Value);
    fine.extraDecimals = 2;
    ReportValue fineU = value("<UIREQ1M>", "UIREQm2J", F::Uncertainty);
    fineU.extraDecimals = 2;
    rows << fine << fineU << value("<IREQN>", "IREQn", F::Value) << value("<ICLM>", "Iclm", F::Value)
         << value("<ICLN>", "Icln", F::Value) << value("<TWC>", "Twc", F::Value)
         << value("<UTWC>", "UTwc", F::Uncertainty) << value("<TDOP>", "Tdop", F::Text);
    return t;
}

AssessmentRows coldAssessment()
{
    AssessmentRows a;
    a.tableFragment = QStringLiteral("OCENATABWYMZ.rtf");
    a.listFragment = QStringLiteral("OCENATABLICAMZ.rtf");
    a.rowsTable = QStringLiteral("MIKZIWYNIKI");
    a.columns = {{QStringLiteral("WYNIK1W"), QStringLiteral("IREQm")},
                 {QStringLiteral("WYNIK1U"), QStringLiteral("UIREQm")},
                 {QStringLiteral("WYNIK2W"), QStringLiteral("Twc")},
                 {QStringLiteral("WYNIK2U"), QStringLiteral("UTwc")},
                 {QStringLiteral("WYNIK3W"), QStringLiteral("Iclm")},
                 {QStringLiteral("WYNIK1WTXT"), QStringLiteral("Tdop")},
                 {QStringLiteral("Rodzaj"), QStringLiteral("OpisCzynnosci")}};
    a.cells = {value("<CZYNNOSCOCENAMZ>", "Rodzaj", F::Text),
               value("<WSKAZNIKIREQOCENA>", "WYNIK1W", F::Value, kNull),
               value("<NIEPEWNOSCIREQOCENA>", "WYNIK1U", F::Uncertainty, kNull),
               value("<WSKAZNIKTWCOCENA>", "WYNIK2W", F::Value, kNull),
               value("<NIEPEWNOSCTWCOCENA>", "WYNIK2U", F::Uncertainty, kNull),
               value("<WSKAZNIKTDOPOCENA>", "WYNIK1WTXT", F::Text, kNull),
               value("<ICLMINOCENA>", "WYNIK3W", F::Value, kNull)};
    return a;
}

} // namespace tvx::measure::microclimate
