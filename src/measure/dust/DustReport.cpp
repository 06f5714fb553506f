#include "measure/dust/DustReport.h"

#include <tuple>
#include <utility>

namespace tvx::measure::dust {

namespace {

using F = ReportFormat;

const QString kDashes = QStringLiteral("--");
const QString kNone = QString();

/// A placeholder that always writes `text`.
ReportValue fixed(const char* placeholder, const char* text)
{
    return {QLatin1String(placeholder), QString(), F::Text, QString::fromUtf8(text)};
}

/// The values of a filter of one fraction: its concentration and masses
/// from fields `x`, `before` and `after`; the other fraction's placeholders
/// are empty, so a fragment both share shows only this one.
QList<ReportValue> oneFraction(bool respirable, const char* x, const char* before, const char* after)
{
    const QString own = respirable ? QStringLiteral("R>") : QStringLiteral("C>");
    const QString other = respirable ? QStringLiteral("C>") : QStringLiteral("R>");
    QList<ReportValue> v{{QStringLiteral("<STEZENIEXI") + own, QLatin1String(x), F::Value, kNone},
                         {QStringLiteral("<MO") + own, QLatin1String(before), F::General, {}},
                         {QStringLiteral("<MK") + own, QLatin1String(after), F::General, {}}};
    for (const char* placeholder : {"<STEZENIEXI", "<MO", "<MK"})
        v << ReportValue{QLatin1String(placeholder) + other, QString(), F::Text, QString()};
    v << fixed("<FRAKCJA>", respirable ? "respirabilny" : "całkowity");
    return v;
}

/// The position's values both methods write alike: the kind of dust; per
/// fraction its silica content (`silica` C/R), its index (`index` C/R) with
/// the uncertainty (U…) and the multiple of the limit (K…), the limit and the
/// sampling time; and the limit of quantification.
QList<ReportValue> positionValues(const char* silica, const char* index)
{
    QList<ReportValue> v{reportValue("<RODZAJPYL>", "PylRodzaj", F::Text),
                         reportValue("<OZNACZALNOSC>", "GranicaOznaczalnosci", F::General, kDashes)};
    for (const auto& [fraction, name, time] :
         {std::tuple{"C", "CALKOWITY", "<TEH>"}, std::tuple{"R", "RESPIRABILNY", "<TEHR>"}}) {
        const QString f = QLatin1String(fraction);
        const QString i = QLatin1String(index) + f;
        // The silica content with its unit, or what the reader should know when none was determined.
        ReportValue content =
            reportValue(QStringLiteral("<WKK") + QLatin1String(name) + QLatin1Char('>'),
                        QLatin1String(silica) + f, F::Text, QStringLiteral("nie oznaczano"));
        content.suffix = QStringLiteral(" %");
        v << content << reportValue(QStringLiteral("<CW") + f + QLatin1Char('>'), i, F::Stored, kDashes)
          << reportValue(QStringLiteral("<UCW") + f + QLatin1Char('>'), QLatin1Char('U') + i, F::Uncertainty)
          << reportValue(QStringLiteral("<KNDS") + f + QLatin1Char('>'), QLatin1Char('K') + i, F::Multiple,
                         kDashes)
          << reportValue(QStringLiteral("<NDS") + f + QLatin1Char('>'), QStringLiteral("NDS") + f, F::General,
                         kDashes)
          << reportValue(QLatin1String(time), QStringLiteral("Te") + f, F::General);
    }
    return v;
}

/// A sampling row written with one of its filters.
QList<ReportValue> filterRow(bool respirable)
{
    return QList<ReportValue>{reportValue("<CZYNNOSCH>", "OpisCzynnosci", F::Text),
                              reportValue("<NRPROBKI>", respirable ? "NrProbkiR" : "NrProbkiC", F::Text),
                              reportValue("<TIPOB>", respirable ? "CzasPobieraniaR" : "CzasPobieraniaC",
                                          F::General, kDashes)} +
           (respirable ? oneFraction(true, "XR", "MoR", "MkR") : oneFraction(false, "XC", "MoC", "MkC"));
}

} // namespace

ReportTables dustPersonalReportTables()
{
    ReportTables t;
    t.sequence = QStringLiteral("dustFractions");
    // Roles: the total-dust family, then the two-fraction family, each head,
    // marking, group start, continuation, closing of a single-row group,
    // assessment; layout 3: head, position, group start, continuation, last
    // continuation, closing, end.
    t.layouts[1] = fragmentNames("PYLCADOTAB", {"NAG", "OZN", "OWY", "WYSCAL", "WYZERO", "OCENA"}) +
                   fragmentNames("PYLDOTAB", {"NAG", "OZN", "OWY", "WYSCAL", "WYZERO", "OCENA"});
    t.layouts[3] = fragmentNames("PylDiTabela3", {"A", "B", "C", "CC", "CCC", "CZ", "D"});
    t.position = positionValues("Krz", "Cw") << reportValue("<MSK>", "MSK", F::General, kDashes);
    t.rows[QStringLiteral("PYLDIWYNIKI")] = filterRow(false);
    t.rows[QStringLiteral("PYLDIWYNIKI/R")] = filterRow(true);
    return t;
}

namespace {

/// A filter sample of one fraction.
QList<ReportValue> sampleRow(bool respirable)
{
    return QList<ReportValue>{reportValue("<NRPROBKI>", "NrProbki", F::Text),
                              reportValue("<TIPOB>", "CzasPob", F::General, kDashes)} +
           oneFraction(respirable, "X", "Mo", "Mk");
}

} // namespace

ReportTables dustStationaryReportTables()
{
    ReportTables t;
    t.sequence = QStringLiteral("dustActivitySamples");
    // Roles: the total-dust family, then the two-fraction family, each head,
    // marking, row with its first sample, further sample, closing of a
    // single-sample row, activity summary, assessment; layout 3: head,
    // position, row with its first sample, further sample, closing, activity
    // summary, end.
    t.layouts[1] = fragmentNames("PYLCASTTAB", {"NAG", "OZN", "OWY", "WYSCAL", "WYZERO", "WYPODS", "OCENA"}) +
                   fragmentNames("PYLSTTAB", {"NAG", "OZN", "OWY", "WYSCAL", "WYZERO", "WYPODS", "OCENA"});
    t.layouts[3] = fragmentNames("PylStTabela3", {"A", "B", "C", "CC", "CZ", "D", "E"});
    t.position = positionValues("Krzem", "Xg") << reportValue("<GGWC>", "GGC", F::Value, kDashes)
                                               << reportValue("<GGWR>", "GGR", F::Value, kDashes)
                                               << reportValue("<DGWC>", "DGC", F::Value, kDashes)
                                               << reportValue("<DGWR>", "DGR", F::Value, kDashes);
    t.rows[QStringLiteral("PYLSTWYNIKI")] = {reportValue("<CZYNNOSCH>", "OpisCzynnosci", F::Text),
                                             reportValue("<CZASEXPC>", "CzasNarazeniaC", F::General, kDashes),
                                             reportValue("<CZASEXPR>", "CzasNarazeniaR", F::General, kDashes),
                                             reportValue("<XGIC>", "XgC", F::Value, kDashes),
                                             reportValue("<XGIR>", "XgR", F::Value, kDashes),
                                             reportValue("<GGIC>", "GGC", F::Value, kDashes),
                                             reportValue("<GGIR>", "GGR", F::Value, kDashes),
                                             reportValue("<DGIC>", "DGC", F::Value, kDashes),
                                             reportValue("<DGIR>", "DGR", F::Value, kDashes)};
    t.rows[QStringLiteral("PYLSTCMAS")] = sampleRow(false);
    t.rows[QStringLiteral("PYLSTRMAS")] = sampleRow(true);
    return t;
}

ReportTables fibreReportTables()
{
    ReportTables t;
    t.sequence = QStringLiteral("dustAndFibres");
    // Roles: head, marking, group start, continuation, closing of a
    // single-row group, assessment; layout 3: head, position, group start,
    // continuation, closing, end.
    t.layouts[1] = fragmentNames("PYLWLTAB", {"NAG", "OZN", "OWY", "WYSCAL", "WYZERO", "OCENA"});
    t.layouts[3] = fragmentNames("PylWlTabela3", {"A", "B", "C", "CC", "CCC", "D"});
    t.position = {reportValue("<RODZAJPYL>", "PylRodzaj", F::Text),
                  reportValue("<CWC>", "CwC", F::Stored, kDashes),
                  reportValue("<CWR>", "CwR", F::Stored, kDashes),
                  reportValue("<UCWC>", "UCwC", F::Uncertainty),
                  reportValue("<UCWR>", "UCwR", F::Uncertainty),
                  reportValue("<KNDSC>", "KCwC", F::Multiple, kDashes),
                  reportValue("<KNDSR>", "KCwR", F::Multiple, kDashes),
                  reportValue("<NDSC>", "NDSC", F::General, kDashes),
                  reportValue("<NDSR>", "NDSR", F::General, kDashes),
                  reportValue("<OZNACZALNOSC>", "GranicaOznaczalnosci", F::General, kDashes),
                  reportValue("<OZNACZALNOSCW>", "PrzelicznikPPMnaMG", F::General, kDashes),
                  reportValue("<TEH>", "TeC", F::General),
                  reportValue("<TEHR>", "TeR", F::General),
                  reportValue("<MSK>", "MSK", F::General, kDashes)};
    const QList<ReportValue> common{reportValue("<CZYNNOSCH>", "OpisCzynnosci", F::Text),
                                    reportValue("<NRPROBKI>", "NrProbkiC", F::Text),
                                    reportValue("<TIPOB>", "CzasPobieraniaC", F::General, kDashes)};
    t.rows[QStringLiteral("PYLWLCWYNIKI")] =
        common + QList<ReportValue>{reportValue("<STEZENIEXIC>", "XC", F::Value, kNone),
                                    reportValue("<MOC>", "MoC", F::General),
                                    reportValue("<MKC>", "MkC", F::General),
                                    fixed("<STEZENIEXIR>", ""),
                                    fixed("<LWLR>", ""),
                                    fixed("<FRAKCJA>", "pył")};
    // A single filter's fibre concentration is small in fibres/cm3: two decimals beyond the result's.
    ReportValue fibreX = reportValue("<STEZENIEXIR>", "XC", F::Value, kNone);
    fibreX.extraDecimals = 2;
    t.rows[QStringLiteral("PYLWLRWYNIKI")] =
        common + QList<ReportValue>{fibreX,
                                    reportValue("<LWLR>", "LC", F::General),
                                    fixed("<STEZENIEXIC>", ""),
                                    fixed("<MOC>", ""),
                                    fixed("<MKC>", ""),
                                    fixed("<FRAKCJA>", "włókna")};
    return t;
}

AssessmentRows dustAssessment(const char* totalIndex, const char* respirableIndex, bool fibres)
{
    AssessmentRows a;
    a.tableFragment = fibres ? QStringLiteral("OCENATABWYPW.rtf") : QStringLiteral("OCENATABWYP.rtf");
    a.listFragment = fibres ? QStringLiteral("OCENATABLICAPW.rtf") : QStringLiteral("OCENATABLICAPL.rtf");
    const QString w = fibres ? QStringLiteral("W") : QString();
    const QString null = QStringLiteral("---");
    a.cells << ReportValue{fibres ? QStringLiteral("<RODZAJOCENAPW>") : QStringLiteral("<RODZAJOCENAP>"),
                           QStringLiteral("Rodzaj"), F::Text, null};
    const char* const slots[] = {"CA", "RE"};
    const char* const fields[] = {totalIndex, respirableIndex};
    for (int slot = 0; slot < 2; ++slot) {
        const QString n = QString::number(slot + 1);
        const QString f = QLatin1String(fields[slot]);
        const QString s = QLatin1String(slots[slot]);
        a.columns << qMakePair(QStringLiteral("WYNIK%1WTXT").arg(n), f)
                  << qMakePair(QStringLiteral("WYNIK%1U").arg(n), QLatin1Char('U') + f)
                  << qMakePair(QStringLiteral("WYNIK%1K").arg(n), QLatin1Char('K') + f);
        a.cells << ReportValue{QStringLiteral("<WSKAZNIK%1OCENA%2>").arg(s, w),
                               QStringLiteral("WYNIK%1WTXT").arg(n), F::Text, null}
                << ReportValue{QStringLiteral("<NIEPEWNOSC%1OCENA%2>").arg(s, w),
                               QStringLiteral("WYNIK%1U").arg(n), F::Uncertainty, null}
                << ReportValue{QStringLiteral("<KROTNOSC%1OCENA%2>").arg(s, w),
                               QStringLiteral("WYNIK%1K").arg(n), F::Multiple, null};
    }
    a.columns << qMakePair(QStringLiteral("Rodzaj"), QStringLiteral("PylRodzaj"))
              << qMakePair(QStringLiteral("NDSCPyl"), QStringLiteral("NDSC"))
              << qMakePair(QStringLiteral("NDSRPyl"), QStringLiteral("NDSR"))
              << qMakePair(QStringLiteral("NDSTPyl"), QStringLiteral("NDST"));
    a.cells << ReportValue{QStringLiteral("<NDSCA%1>").arg(w), QStringLiteral("NDSCPyl"), F::General, null}
            << ReportValue{QStringLiteral("<NDSRE%1>").arg(w), QStringLiteral("NDSRPyl"), F::General, null};
    return a;
}

} // namespace tvx::measure::dust
