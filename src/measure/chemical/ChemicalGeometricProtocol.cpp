#include "ChemicalGeometricProtocol.h"

#include "ChemicalInstrumentCalculator.h"
#include "ChemicalPrintText.h"
#include "ChemicalProtocol.h"
#include "ChemicalStationaryCalculator.h"
#include "measure/common/PrintText.h"
#include "measure/common/ReportLines.h"
#include "platform/print/Report.h"

namespace tvx::measure::chemical {

namespace {

const QString kMg3 = QStringLiteral(" [mg/m<sup>3</sup>]");

struct Tables {
    QString activities, processes, samples, processSamples; ///< samples empty for GT
    bool stationary = false;
};

Tables tablesOf(bool stationary)
{
    if (stationary)
        return {QLatin1String(kStationaryActivityTable), QLatin1String(kStationaryProcessTable),
                QLatin1String(kStationarySampleTable), QLatin1String(kStationaryProcessSampleTable), true};
    return {QLatin1String(kInstrumentActivityTable), QLatin1String(kInstrumentProcessTable), {}, {}, false};
}

QString withUnit(const PrintRecord& p, const char* field)
{
    const QString text = p.text(QLatin1String(field));
    return text.isEmpty() ? text : text + QStringLiteral(" mg/m3");
}

// Which values the conversion to 20 °C and 1013 hPa changed: the position's
// indices and the short-term processes, never the activities' means nor the
// samples, which stay as sampled so that each mean matches its samples.
QString normalisedValuesNote()
{
    return QStringLiteral("Przeliczono do warunków normalnych (20 °C, 1013 hPa): wskaźniki Xgw, DGw, GGw, "
                          "X1 (15), X2 (15) oraz Xgi i niepewność Xgi procesów ocenianych względem NDSCh. "
                          "Xgi, DGi i GGi czynności ocenianych względem NDS oraz stężenia Xi próbek podano "
                          "w warunkach pobierania próbek.");
}

void ndsAssessment(ReportLines& out, const PrintRecord& p, const MethodSettings& m, bool stationary)
{
    out.heading(QStringLiteral("OCENA NARAŻENIA ZAWODOWEGO - ocena zgodności warunków pracy z NDS"));
    out.labelValue(QStringLiteral("NDS:"), limitText(m.NDS));
    out.labelValue(QStringLiteral("Wskaźnik narażenia Xgw:"),
                   concentration(p, QStringLiteral("Xg"), QStringLiteral("UXg"), m));
    out.labelValue(QStringLiteral("Krotność NDS:"), p.text(QStringLiteral("KXg")));
    out.labelValue(QStringLiteral("Wskaźnik DGw:"), withUnit(p, "DG"));
    out.labelValue(QStringLiteral("Wskaźnik GGw:"), withUnit(p, "GG"));
    out.labelValue(QStringLiteral("Czas narażenia:"), valueWithUnit(p, QStringLiteral("TeX"), QStringLiteral("min")));
    out.labelValue(QStringLiteral("Czas trwania dnia roboczego:"),
                   valueWithUnit(p, QStringLiteral("CzasTrwaniaDniaRob"), QStringLiteral("min")));
    if (!stationary)
        return;
    out.labelValue(QStringLiteral("Przepływ powietrza:"),
                   valueWithUnit(p, QStringLiteral("PrzeplywC"), QStringLiteral("dm3/min")));
    QString normal = p.text(QStringLiteral("PrzeliczajNaNorm"));
    if (p.value(QStringLiteral("PrzeliczajNaNorm")).toBool())
        normal += QStringLiteral(", T = ") + valueWithUnit(p, QStringLiteral("Temp"), QStringLiteral("st. C")) +
                  QStringLiteral(", p = ") + valueWithUnit(p, QStringLiteral("Cisn"), QStringLiteral("hPa"));
    out.labelValue(QStringLiteral("Wskaźnik narażenia odniesiony do warunków normalnych:"), normal);
    if (p.value(QStringLiteral("PrzeliczajNaNorm")).toBool())
        out.text(normalisedValuesNote());
}

void shortTermAssessment(ReportLines& out, const PrintRecord& p, const MethodSettings& m, bool stationary)
{
    out.heading(QStringLiteral("OCENA NARAŻENIA ZAWODOWEGO - ocena zgodności warunków pracy z NDSCh"));
    out.labelValue(QStringLiteral("NDSCh:"), limitText(m.NDSCH));
    out.labelValue(QStringLiteral("Wskaźnik narażenia X1 (15):"),
                   concentration(p, QStringLiteral("X1Ch"), QStringLiteral("UX1Ch"), m));
    out.labelValue(QStringLiteral("Krotność NDSCh:"), p.text(QStringLiteral("KX1Ch")));
    out.labelValue(QStringLiteral("Wskaźnik narażenia X2 (15):"),
                   concentration(p, QStringLiteral("X2Ch"), QStringLiteral("UX2Ch"), m));
    out.labelValue(QStringLiteral("Krotność NDSCh:"), p.text(QStringLiteral("KX2Ch")));
    if (stationary)
        out.labelValue(QStringLiteral("Przepływ powietrza:"),
                       valueWithUnit(p, QStringLiteral("PrzeplywCh"), QStringLiteral("dm3/min")));
}

// The activities (or processes): description, time, [readings,] mean and
// limits (processes: mean and uncertainty).
void activities(ReportLines& out, const QList<PrintRecord>& rows, bool readings, bool shortTerm)
{
    QStringList titles{QStringLiteral("Opis czynności zawodowej"), QStringLiteral("Czas narażenia T<sub>i</sub> [min]")};
    QList<double> widths{readings ? 48.0 : 70.0, 24};
    if (readings) {
        titles << QStringLiteral("Stężenia odczytane [ppm]");
        widths << 34;
    }
    QStringList fields{QStringLiteral("OpisCzynnosci"), QStringLiteral("CzasNarazenia")};
    if (readings)
        fields << QStringLiteral("Stezenie");
    titles << QStringLiteral("X<sub>gi</sub>") + kMg3;
    fields << QStringLiteral("Xg");
    if (shortTerm) {
        titles << QStringLiteral("Niepewność X<sub>gi</sub>") + kMg3;
        fields << QStringLiteral("UXg");
        widths << 26 << 26;
    } else {
        titles << QStringLiteral("DG<sub>i</sub>") + kMg3 << QStringLiteral("GG<sub>i</sub>") + kMg3;
        fields << QStringLiteral("DG") << QStringLiteral("GG");
        widths << 22 << 22 << 22;
    }
    const int head = out.tableLayout(widths, true, true);
    const int row = out.tableLayout(widths, false, false);
    out.row(head, titles);
    for (const PrintRecord& r : rows) {
        QStringList cells;
        for (const QString& f : fields)
            cells << r.text(f);
        out.row(row, cells);
    }
}

// "POBRANE PRÓBKI POWIETRZA": the samples of each activity, the activity
// named at its first sample.
void samples(ReportLines& out, const QList<PrintRecord>& rows, const QList<PrintRecord>& samplesOfRows,
             const QString& link)
{
    if (samplesOfRows.isEmpty())
        return;
    out.heading(QStringLiteral("POBRANE PRÓBKI POWIETRZA"));
    const QList<double> widths{62, 30, 26, 32, 32};
    const int head = out.tableLayout(widths, true, true);
    const int row = out.tableLayout(widths, false, false);
    out.row(head, {QStringLiteral("Opis czynności zawodowej"), QStringLiteral("Nr próbki powietrza"),
                   QStringLiteral("Czas pob. t<sub>i</sub> [min]"), QStringLiteral("Zawartość związku w próbce [mg]"),
                   QStringLiteral("Stężenie X<sub>i</sub>") + kMg3});
    for (const PrintRecord& r : rows) {
        bool first = true;
        for (const PrintRecord& s : samplesOfRows) {
            if (s.value(link).toLongLong() != r.value(QStringLiteral("NumerRec")).toLongLong())
                continue;
            out.row(row, {first ? r.text(QStringLiteral("OpisCzynnosci")) : QString(), s.text(QStringLiteral("NrProbki")),
                          s.text(QStringLiteral("CzasPob")), s.text(QStringLiteral("Mo")), s.text(QStringLiteral("X"))});
            first = false;
        }
    }
}

} // namespace

ProtocolContent ChemicalGeometricProtocol::content(bool stationary)
{
    ProtocolContent c;
    c.reportTitle = QStringLiteral("Protokół z badań czynników chemicznych");
    c.titleLines = {QStringLiteral("PROTOKÓŁ Z POMIARÓW"),
                    stationary ? QStringLiteral("czynników chemicznych metodą stacjonarną")
                               : QStringLiteral("czynników chemicznych przyrządami o bezpośrednim odczycie")};
    const Tables t = tablesOf(stationary);
    c.results = [t](ReportLines& out, const PrintedPosition& position, const ScopeLinePrintData& data) {
        chemicalMethodLines(out, data.method,
                            t.stationary ? QStringLiteral("Granica oznaczalności w związku próbce:")
                                         : QStringLiteral("Granica oznaczalności:"),
                            t.stationary ? QStringLiteral("mg") : QStringLiteral("ppm"));
        ndsAssessment(out, position.position, data.method, t.stationary);
        const QList<PrintRecord> nds = position.rowsOf(t.activities);
        activities(out, nds, !t.stationary, false);
        if (t.stationary)
            samples(out, nds, position.rowsOf(t.samples), QStringLiteral("NrChemStWyniki"));
        const QList<PrintRecord> shortTerm = position.rowsOf(t.processes);
        if (shortTerm.isEmpty())
            return;
        shortTermAssessment(out, position.position, data.method, t.stationary);
        activities(out, shortTerm, !t.stationary, true);
        if (t.stationary)
            samples(out, shortTerm, position.rowsOf(t.processSamples), QStringLiteral("NrChemStChWyniki"));
    };
    return c;
}

std::unique_ptr<print::Report> ChemicalGeometricProtocol::build(const ScopeLinePrintData& data, bool stationary)
{
    return measurementProtocol(data, content(stationary));
}

} // namespace tvx::measure::chemical
