#include "ChemicalProtocol.h"

#include "ChemicalPersonalCalculator.h"
#include "ChemicalPrintText.h"
#include "measure/common/PrintText.h"
#include "measure/common/ReportLines.h"
#include "platform/print/Report.h"
#include "platform/system/Formats.h"

namespace tvx::measure::chemical {

namespace {

} // namespace

void chemicalMethodLines(ReportLines& out, const MethodSettings& m, const QString& loqCaption, const QString& loqUnit)
{
    out.labelValue(QStringLiteral("Oznaczany związek:"), m.Cecha);
    out.labelValue(QStringLiteral("Metoda badawcza:"),
                   m.Wlasna ? QStringLiteral("Metoda własna") : QStringLiteral("Metoda podzlecana"));
    if (!m.Wlasna)
        out.labelValue(QStringLiteral("Podwykonawca:"),
                       m.Podwykonawca + QStringLiteral(", nr certyfikatu: ") + m.NrCertyfikatuPodwykonawcy);
    out.labelValue(loqCaption, formats::general(m.GranicaOznaczalnosci) + QLatin1Char(' ') + loqUnit);
}

namespace {

void shiftAssessment(ReportLines& out, const PrintRecord& p, const MethodSettings& m)
{
    out.heading(QStringLiteral("OCENA NARAŻENIA ZAWODOWEGO - ocena zgodności warunków pracy z NDS"));
    out.labelValue(QStringLiteral("NDS:"), limitText(m.NDS));
    out.labelValue(QStringLiteral("Wskaźnik narażenia Cw:"), concentration(p, QStringLiteral("Cw"), QStringLiteral("UCw"), m));
    out.labelValue(QStringLiteral("Krotność NDS:"), p.text(QStringLiteral("KCw")));
    out.labelValue(QStringLiteral("Czas pobierania próbek Tp:"), valueWithUnit(p, QStringLiteral("TeC"), QStringLiteral("min")));
    out.labelValue(QStringLiteral("Przepływ powietrza:"), valueWithUnit(p, QStringLiteral("PrzeplywC"), QStringLiteral("dm3/min")));
    out.labelValue(QStringLiteral("Czas trwania dnia roboczego:"),
                   valueWithUnit(p, QStringLiteral("CzasTrwaniaDniaRob"), QStringLiteral("min")));
    // With the sampling covering the whole exposure the sampling time is the exposure time.
    const bool sampledWholeExposure = p.value(QStringLiteral("CzasPobRow")).toBool();
    out.labelValue(QStringLiteral("Czas narażenia:"),
                   valueWithUnit(p, sampledWholeExposure ? QStringLiteral("TeC") : QStringLiteral("CzasEksp"),
                            QStringLiteral("min")));
    QString normal = p.text(QStringLiteral("PrzeliczajNaNorm"));
    if (p.value(QStringLiteral("PrzeliczajNaNorm")).toBool())
        normal += QStringLiteral(", T = ") + valueWithUnit(p, QStringLiteral("Temp"), QStringLiteral("st. C")) +
                  QStringLiteral(", p = ") + valueWithUnit(p, QStringLiteral("Cisn"), QStringLiteral("hPa"));
    out.labelValue(QStringLiteral("Wskaźnik narażenia odniesiony do warunków normalnych:"), normal);
}

void samples(ReportLines& out, const QList<PrintRecord>& rows, const QString& mass, const QString& concentrationField,
             const QString& uncertainty)
{
    const bool withUncertainty = !uncertainty.isEmpty();
    const QList<double> widths = withUncertainty ? QList<double>{58, 26, 24, 28, 27, 27}
                                                 : QList<double>{70, 30, 26, 32, 32};
    const int head = out.tableLayout(widths, true, true);
    const int row = out.tableLayout(widths, false, false);
    QStringList titles{QStringLiteral("Opis czynności zawodowej"), QStringLiteral("Nr próbki powietrza"),
                       QStringLiteral("Czas pob. T<sub>i</sub> [min]"),
                       QStringLiteral("Zawartość związku w próbce [mg]"),
                       QStringLiteral("Stężenie X<sub>i</sub> [mg/m<sup>3</sup>]")};
    if (withUncertainty)
        titles << QStringLiteral("Niepewność U(X<sub>i</sub>) [mg/m<sup>3</sup>]");
    out.row(head, titles);
    for (const PrintRecord& r : rows) {
        QStringList cells{r.text(QStringLiteral("OpisCzynnosci")), r.text(QStringLiteral("NrProbki")),
                          r.text(QStringLiteral("CzasPobierania")), r.text(mass), r.text(concentrationField)};
        if (withUncertainty)
            cells << r.text(uncertainty);
        out.row(row, cells);
    }
}

void shortTermAssessment(ReportLines& out, const PrintRecord& p, const MethodSettings& m)
{
    out.heading(QStringLiteral("OCENA NARAŻENIA ZAWODOWEGO - ocena zgodności warunków pracy z NDSCh"));
    out.labelValue(QStringLiteral("NDSCh:"), limitText(m.NDSCH));
    out.labelValue(QStringLiteral("Najwyższe stężenie Cw (15):"),
                   concentration(p, QStringLiteral("CwChP"), QStringLiteral("UCwChP"), m));
    out.labelValue(QStringLiteral("Krotność NDSCh:"), p.text(QStringLiteral("KCwChP")));
    out.labelValue(QStringLiteral("Drugie stężenie Cw (15):"),
                   concentration(p, QStringLiteral("CwChD"), QStringLiteral("UCwChD"), m));
    out.labelValue(QStringLiteral("Krotność NDSCh:"), p.text(QStringLiteral("KCwChD")));
    out.labelValue(QStringLiteral("Przepływ powietrza:"), valueWithUnit(p, QStringLiteral("PrzeplywCh"), QStringLiteral("dm3/min")));
}

} // namespace

ProtocolContent ChemicalProtocol::content()
{
    ProtocolContent c;
    c.reportTitle = QStringLiteral("Protokół z badań czynników chemicznych");
    c.titleLines = {QStringLiteral("PROTOKÓŁ Z POMIARÓW"),
                    QStringLiteral("czynników chemicznych metodą dozymetrii indywidualnej")};
    c.results = [](ReportLines& out, const PrintedPosition& position, const ScopeLinePrintData& data) {
        chemicalMethodLines(out, data.method, QStringLiteral("Granica oznaczalności w próbce:"), QStringLiteral("mg"));
        shiftAssessment(out, position.position, data.method);
        samples(out, position.rowsOf(QLatin1String(kNdsTable)), QStringLiteral("MoC"), QStringLiteral("XC"), {});
        const QList<PrintRecord> shortTerm = position.rowsOf(QLatin1String(kShortTermTable));
        if (shortTerm.isEmpty())
            return;
        shortTermAssessment(out, position.position, data.method);
        samples(out, shortTerm, QStringLiteral("MoCh"), QStringLiteral("XCh"), QStringLiteral("UXCh"));
    };
    return c;
}

std::unique_ptr<print::Report> ChemicalProtocol::build(const ScopeLinePrintData& data)
{
    return measurementProtocol(data, content());
}

} // namespace tvx::measure::chemical
