#include "measure/dust/DustPrintouts.h"

#include "measure/chemical/ChemicalPrintText.h"
#include "measure/common/PrintText.h"
#include "measure/common/ReportLines.h"
#include "measure/dust/DustPersonalCalculator.h"
#include "platform/print/Report.h"
#include "platform/system/Formats.h"

namespace tvx::measure::dust {

namespace {

/// "4 mg/m3" from a position's limit; empty when it is not set.
QString positionLimit(const PrintRecord& p, const QString& field)
{
    return p.isNull(field) ? QString() : chemical::limitText(p.value(field).toDouble());
}

void methodLines(ReportLines& out, const PrintRecord& p, const MethodSettings& m)
{
    out.labelValue(QStringLiteral("Rodzaj pyłu:"), p.text(QStringLiteral("PylRodzaj")));
    out.labelValue(QStringLiteral("Metoda badawcza:"),
                   m.Wlasna ? QStringLiteral("Metoda własna") : QStringLiteral("Metoda podzlecana"));
    if (!m.Wlasna)
        out.labelValue(QStringLiteral("Podwykonawca:"),
                       m.Podwykonawca + QStringLiteral(", nr certyfikatu: ") + m.NrCertyfikatuPodwykonawcy);
    out.labelValue(QStringLiteral("Granica oznaczalności analizy wagowej:"),
                   formats::general(m.GranicaOznaczalnosci) + QStringLiteral(" mg"));
}

void fraction(ReportLines& out, const PrintRecord& p, const MethodSettings& m, const char* heading,
              const char* s)
{
    const QString suffix = QLatin1String(s);
    out.heading(QString::fromUtf8(heading));
    out.labelValue(QStringLiteral("NDS:"), positionLimit(p, QStringLiteral("NDS") + suffix));
    out.labelValue(
        QStringLiteral("Wskaźnik narażenia Cw:"),
        chemical::concentration(p, QStringLiteral("Cw") + suffix, QStringLiteral("UCw") + suffix, m));
    out.labelValue(QStringLiteral("Krotność NDS:"), p.text(QStringLiteral("KCw") + suffix));
    out.labelValue(QStringLiteral("Czas pobierania próbek Tp:"),
                   valueWithUnit(p, QStringLiteral("Te") + suffix, QStringLiteral("min")));
    out.labelValue(QStringLiteral("Przepływ powietrza:"),
                   valueWithUnit(p, QStringLiteral("Przeplyw") + suffix, QStringLiteral("dm3/min")));
    out.labelValue(QStringLiteral("Czas trwania dnia roboczego:"),
                   valueWithUnit(p, QStringLiteral("CzasTrwaniaDniaRob"), QStringLiteral("min")));
    const bool wholeExposure = p.value(QStringLiteral("CzasPobRow")).toBool();
    out.labelValue(QStringLiteral("Czas narażenia:"),
                   valueWithUnit(p,
                                 wholeExposure ? QStringLiteral("Te") + suffix : QStringLiteral("CzasEksp"),
                                 QStringLiteral("min")));
    out.labelValue(QStringLiteral("Zawartość WKK:"),
                   valueWithUnit(p, QStringLiteral("Krz") + suffix, QStringLiteral("%")));
}

void filters(ReportLines& out, const QList<PrintRecord>& rows)
{
    out.heading(QStringLiteral("WYNIKI POMIARÓW"));
    const QList<double> widths{50, 22, 24, 18, 22, 22, 22};
    const int head = out.tableLayout(widths, true, true);
    const int line = out.tableLayout(widths, false, false);
    out.row(head, {QStringLiteral("Opis czynności zawodowej"), QStringLiteral("Frakcja pyłu"),
                   QStringLiteral("Nr próbki powietrza"), QStringLiteral("Czas pob. T<sub>i</sub> [min]"),
                   QStringLiteral("Masa sączka m<sub>1</sub> [mg]"),
                   QStringLiteral("Masa sączka m<sub>2</sub> [mg]"),
                   QStringLiteral("Stężenie X<sub>i</sub> [mg/m<sup>3</sup>]")});
    for (const PrintRecord& r : rows) {
        out.row(line,
                {r.text(QStringLiteral("OpisCzynnosci")), QStringLiteral("całkowity"),
                 r.text(QStringLiteral("NrProbkiC")), r.text(QStringLiteral("CzasPobieraniaC")),
                 r.text(QStringLiteral("MoC")), r.text(QStringLiteral("MkC")), r.text(QStringLiteral("XC"))});
        if (!r.isNull(QStringLiteral("CzasPobieraniaR")) &&
            r.value(QStringLiteral("CzasPobieraniaR")).toDouble() != 0)
            out.row(line, {QString(), QStringLiteral("respirabilny"), r.text(QStringLiteral("NrProbkiR")),
                           r.text(QStringLiteral("CzasPobieraniaR")), r.text(QStringLiteral("MoR")),
                           r.text(QStringLiteral("MkR")), r.text(QStringLiteral("XR"))});
    }
}

} // namespace

ProtocolContent DustProtocol::content()
{
    ProtocolContent c;
    c.reportTitle = QStringLiteral("Protokół z badań pyłu");
    c.titleLines = {QStringLiteral("PROTOKÓŁ Z POMIARÓW"),
                    QStringLiteral("pyłu metodą dozymetrii indywidualnej")};
    c.results = [](ReportLines& out, const PrintedPosition& position, const ScopeLinePrintData& data) {
        const PrintRecord& p = position.position;
        methodLines(out, p, data.method);
        fraction(out, p, data.method, "OCENA NARAŻENIA ZAWODOWEGO - PYŁ CAŁKOWITY", "C");
        if (!p.isNull(QStringLiteral("CwR")))
            fraction(out, p, data.method, "OCENA NARAŻENIA ZAWODOWEGO - PYŁ RESPIRABILNY", "R");
        out.labelValue(QStringLiteral("Średnia zmiana masy sączków kontrolnych:"),
                       valueWithUnit(p, QStringLiteral("MSK"), QStringLiteral("mg")));
        filters(out, position.rowsOf(QLatin1String(kPersonalSampleTable)));
    };
    return c;
}

std::unique_ptr<print::Report> DustProtocol::build(const ScopeLinePrintData& data)
{
    return measurementProtocol(data, content());
}

CardContent totalAndRespirableDustCard(const QString& title, const char* symbol, const char* stem,
                                       const char* silicaStem)
{
    CardContent c;
    c.reportTitle = title;
    c.factorGroup = QStringLiteral("CZYNNIK CHEMICZNY");
    c.factorName = QStringLiteral("PYŁ");
    const QString index = QLatin1String(stem);
    const QString silica = QLatin1String(silicaStem);
    const QString symbolText = QString::fromUtf8(symbol);
    c.result = [index, silica, symbolText](CardLines& card, const PrintedPosition& position,
                                           const ScopeLinePrintData& data) {
        const PrintRecord& p = position.position;
        const int layout = card.tableLayout({85, 60});
        card.tableRow(
            layout, QStringLiteral("WYNIK POMIARU"),
            {QStringLiteral("<b>Rodzaj pyłu</b>"), escapeMarkup(p.text(QStringLiteral("PylRodzaj")))});
        for (const auto& [caption, s] : {std::pair{"Pył całkowity - wskaźnik ", "C"},
                                         std::pair{"Pył respirabilny - wskaźnik ", "R"}})
            card.tableRow(layout, QString(),
                          {QString::fromUtf8(caption) + symbolText,
                           escapeMarkup(chemical::concentration(p, index + QLatin1String(s),
                                                                QLatin1Char('U') + index + QLatin1String(s),
                                                                data.method))});
        for (const auto& [caption, s] : {std::pair{"Zawartość WKK - pył całkowity", "C"},
                                         std::pair{"Zawartość WKK - pył respirabilny", "R"}})
            card.tableRow(layout, QString(),
                          {QString::fromUtf8(caption),
                           escapeMarkup(valueWithUnit(p, silica + QLatin1String(s), QStringLiteral("%")))});
    };
    c.interpretation = [index](CardLines& card, const PrintedPosition& position, const ScopeLinePrintData&) {
        const PrintRecord& p = position.position;
        const int layout = card.tableLayout({55, 45, 45});
        card.tableRow(layout, QStringLiteral("INTERPRETACJA WYNIKU"),
                      {QStringLiteral("<b>Wartość normatywu</b>"), QStringLiteral("<b>Norma</b>"),
                       QStringLiteral("<b>Krotność normy</b>")});
        card.tableRow(layout, QString(),
                      {QStringLiteral("NDS (pył całkowity)"), positionLimit(p, QStringLiteral("NDSC")),
                       p.text(QLatin1Char('K') + index + QLatin1Char('C'))});
        card.tableRow(layout, QString(),
                      {QStringLiteral("NDS (pył respirabilny)"), positionLimit(p, QStringLiteral("NDSR")),
                       p.text(QLatin1Char('K') + index + QLatin1Char('R'))});
    };
    return c;
}

CardContent DustCards::content()
{
    return totalAndRespirableDustCard(QStringLiteral("Karta badań pyłu"), "C<sub>w</sub>", "Cw", "Krz");
}

std::unique_ptr<print::Report> DustCards::build(const ScopeLinePrintData& data)
{
    return measurementCards(data, content());
}

} // namespace tvx::measure::dust
