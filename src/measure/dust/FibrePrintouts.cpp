#include "measure/dust/FibrePrintouts.h"

#include "measure/chemical/ChemicalPrintText.h"
#include "measure/common/PrintText.h"
#include "measure/common/ReportLines.h"
#include "measure/dust/FibreCalculator.h"
#include "platform/print/Report.h"
#include "platform/system/Formats.h"

namespace tvx::measure::dust {

namespace {

QString limitIn(const PrintRecord& p, const QString& field, const QString& unit)
{
    return p.isNull(field) || p.value(field).toDouble() == 0
               ? QString()
               : formats::general(p.value(field).toDouble()) + QLatin1Char(' ') + unit;
}

QString indexIn(const PrintRecord& p, const QString& value, const QString& uncertainty,
                const MethodSettings& m, const QString& unit)
{
    const QString text = valueWithUncertainty(p, value, uncertainty, m);
    return text.isEmpty() ? text : text + QLatin1Char(' ') + unit;
}

void block(ReportLines& out, const PrintRecord& p, const MethodSettings& m, const char* heading,
           const char* s, const QString& unit)
{
    const QString suffix = QLatin1String(s);
    out.heading(QString::fromUtf8(heading));
    out.labelValue(QStringLiteral("NDS:"), limitIn(p, QStringLiteral("NDS") + suffix, unit));
    out.labelValue(QStringLiteral("Wskaźnik narażenia Cw:"),
                   indexIn(p, QStringLiteral("Cw") + suffix, QStringLiteral("UCw") + suffix, m, unit));
    out.labelValue(QStringLiteral("Krotność NDS:"), p.text(QStringLiteral("KCw") + suffix));
    out.labelValue(QStringLiteral("Czas pobierania próbek Tp:"),
                   valueWithUnit(p, QStringLiteral("Te") + suffix, QStringLiteral("min")));
    out.labelValue(QStringLiteral("Przepływ powietrza:"),
                   valueWithUnit(p, QStringLiteral("Przeplyw") + suffix, QStringLiteral("dm3/min")));
    const bool wholeExposure = p.value(QStringLiteral("CzasPobRow")).toBool();
    out.labelValue(QStringLiteral("Czas narażenia:"),
                   valueWithUnit(p,
                                 wholeExposure ? QStringLiteral("Te") + suffix : QStringLiteral("CzasEksp"),
                                 QStringLiteral("min")));
}

void dustTable(ReportLines& out, const QList<PrintRecord>& rows)
{
    const QList<double> widths{56, 26, 22, 24, 24, 28};
    const int head = out.tableLayout(widths, true, true);
    const int line = out.tableLayout(widths, false, false);
    out.row(head, {QStringLiteral("Opis czynności zawodowej"), QStringLiteral("Nr próbki powietrza"),
                   QStringLiteral("Czas pob. T<sub>i</sub> [min]"),
                   QStringLiteral("Masa sączka m<sub>1</sub> [mg]"),
                   QStringLiteral("Masa sączka m<sub>2</sub> [mg]"),
                   QStringLiteral("Stężenie X<sub>i</sub> [mg/m<sup>3</sup>]")});
    for (const PrintRecord& r : rows)
        out.row(line, {r.text(QStringLiteral("OpisCzynnosci")), r.text(QStringLiteral("NrProbkiC")),
                       r.text(QStringLiteral("CzasPobieraniaC")), r.text(QStringLiteral("MoC")),
                       r.text(QStringLiteral("MkC")), r.text(QStringLiteral("XC"))});
}

void fibreTable(ReportLines& out, const QList<PrintRecord>& rows)
{
    const QList<double> widths{66, 26, 22, 28, 38};
    const int head = out.tableLayout(widths, true, true);
    const int line = out.tableLayout(widths, false, false);
    out.row(head,
            {QStringLiteral("Opis czynności zawodowej"), QStringLiteral("Nr próbki powietrza"),
             QStringLiteral("Czas pob. T<sub>i</sub> [min]"), QStringLiteral("Liczba włókien na sączku"),
             QStringLiteral("Stężenie X<sub>i</sub> [wł./cm<sup>3</sup>]")});
    for (const PrintRecord& r : rows)
        out.row(line, {r.text(QStringLiteral("OpisCzynnosci")), r.text(QStringLiteral("NrProbkiC")),
                       r.text(QStringLiteral("CzasPobieraniaC")), r.text(QStringLiteral("LC")),
                       r.text(QStringLiteral("XC"))});
}

} // namespace

ProtocolContent FibreProtocol::content()
{
    ProtocolContent c;
    c.reportTitle = QStringLiteral("Protokół z badań pyłu i włókien respirabilnych");
    c.titleLines = {QStringLiteral("PROTOKÓŁ Z POMIARÓW"),
                    QStringLiteral("pyłu i włókien respirabilnych metodą dozymetrii indywidualnej")};
    c.results = [](ReportLines& out, const PrintedPosition& position, const ScopeLinePrintData& data) {
        const PrintRecord& p = position.position;
        const MethodSettings& m = data.method;
        out.labelValue(QStringLiteral("Rodzaj pyłu:"), p.text(QStringLiteral("PylRodzaj")));
        out.labelValue(QStringLiteral("Metoda badawcza:"),
                       m.Wlasna ? QStringLiteral("Metoda własna") : QStringLiteral("Metoda podzlecana"));
        if (!m.Wlasna)
            out.labelValue(QStringLiteral("Podwykonawca:"), m.Podwykonawca +
                                                                QStringLiteral(", nr certyfikatu: ") +
                                                                m.NrCertyfikatuPodwykonawcy);
        out.labelValue(QStringLiteral("Granica oznaczalności analizy wagowej:"),
                       formats::general(m.GranicaOznaczalnosci) + QStringLiteral(" mg"));
        out.labelValue(QStringLiteral("Granica oznaczalności włókien:"),
                       formats::general(m.PrzelicznikPPMnaMG) + QStringLiteral(" wł./mm2 (") +
                           formats::fixed(m.PrzelicznikPPMnaMG * kFibreFilterArea, 0) +
                           QStringLiteral(" wł./sączek)"));
        out.labelValue(QStringLiteral("Czas trwania dnia roboczego:"),
                       valueWithUnit(p, QStringLiteral("CzasTrwaniaDniaRob"), QStringLiteral("min")));
        block(out, p, m, "OCENA NARAŻENIA ZAWODOWEGO - PYŁ", "C", QStringLiteral("mg/m3"));
        dustTable(out, position.rowsOf(QLatin1String(kFibreDustTable)));
        block(out, p, m, "OCENA NARAŻENIA ZAWODOWEGO - WŁÓKNA RESPIRABILNE", "R", QStringLiteral("wł./cm3"));
        fibreTable(out, position.rowsOf(QLatin1String(kFibreCountTable)));
        out.labelValue(QStringLiteral("Średnia zmiana masy sączków kontrolnych:"),
                       valueWithUnit(p, QStringLiteral("MSK"), QStringLiteral("mg")));
    };
    return c;
}

std::unique_ptr<print::Report> FibreProtocol::build(const ScopeLinePrintData& data)
{
    return measurementProtocol(data, content());
}

CardContent FibreCards::content()
{
    CardContent c;
    c.reportTitle = QStringLiteral("Karta badań pyłu i włókien respirabilnych");
    c.factorGroup = QStringLiteral("CZYNNIK CHEMICZNY");
    c.factorName = QStringLiteral("PYŁ I WŁÓKNA RESPIRABILNE");
    c.result = [](CardLines& card, const PrintedPosition& position, const ScopeLinePrintData& data) {
        const PrintRecord& p = position.position;
        const int layout = card.tableLayout({85, 60});
        card.tableRow(
            layout, QStringLiteral("WYNIK POMIARU"),
            {QStringLiteral("<b>Rodzaj pyłu</b>"), escapeMarkup(p.text(QStringLiteral("PylRodzaj")))});
        card.tableRow(layout, QString(),
                      {QStringLiteral("Pył - wskaźnik C<sub>w</sub>"),
                       escapeMarkup(indexIn(p, QStringLiteral("CwC"), QStringLiteral("UCwC"), data.method,
                                            QStringLiteral("mg/m3")))});
        card.tableRow(layout, QString(),
                      {QStringLiteral("Włókna respirabilne - wskaźnik C<sub>w</sub>"),
                       escapeMarkup(indexIn(p, QStringLiteral("CwR"), QStringLiteral("UCwR"), data.method,
                                            QStringLiteral("wł./cm3")))});
    };
    c.interpretation = [](CardLines& card, const PrintedPosition& position, const ScopeLinePrintData&) {
        const PrintRecord& p = position.position;
        const int layout = card.tableLayout({55, 45, 45});
        card.tableRow(layout, QStringLiteral("INTERPRETACJA WYNIKU"),
                      {QStringLiteral("<b>Wartość normatywu</b>"), QStringLiteral("<b>Norma</b>"),
                       QStringLiteral("<b>Krotność normy</b>")});
        card.tableRow(layout, QString(),
                      {QStringLiteral("NDS (pył całkowity)"),
                       limitIn(p, QStringLiteral("NDSC"), QStringLiteral("mg/m3")),
                       p.text(QStringLiteral("KCwC"))});
        card.tableRow(layout, QString(),
                      {QStringLiteral("NDS (włókna respirabilne)"),
                       limitIn(p, QStringLiteral("NDSR"), QStringLiteral("wł./cm3")),
                       p.text(QStringLiteral("KCwR"))});
    };
    return c;
}

std::unique_ptr<print::Report> FibreCards::build(const ScopeLinePrintData& data)
{
    return measurementCards(data, content());
}

} // namespace tvx::measure::dust
