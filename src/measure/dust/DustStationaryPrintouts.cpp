#include "measure/dust/DustStationaryPrintouts.h"

#include "measure/chemical/ChemicalPrintText.h"
#include "measure/common/PrintText.h"
#include "measure/common/ReportLines.h"
#include "measure/dust/DustPrintouts.h"
#include "measure/dust/DustStationaryCalculator.h"
#include "platform/print/Report.h"
#include "platform/system/Formats.h"

namespace tvx::measure::dust {

namespace {

QString positionLimit(const PrintRecord& p, const QString& field)
{
    return p.isNull(field) ? QString() : chemical::limitText(p.value(field).toDouble());
}

QString concentrationOf(const PrintRecord& r, const QString& field)
{
    const QString v = r.text(field);
    return v.isEmpty() ? v : v + QStringLiteral(" mg/m3");
}

void fraction(ReportLines& out, const PrintRecord& p, const MethodSettings& m, const char* heading,
              const char* s)
{
    const QString suffix = QLatin1String(s);
    out.heading(QString::fromUtf8(heading));
    out.labelValue(QStringLiteral("NDS:"), positionLimit(p, QStringLiteral("NDS") + suffix));
    out.labelValue(
        QStringLiteral("Wskaźnik narażenia Xgw:"),
        chemical::concentration(p, QStringLiteral("Xg") + suffix, QStringLiteral("UXg") + suffix, m));
    out.labelValue(QStringLiteral("Krotność NDS:"), p.text(QStringLiteral("KXg") + suffix));
    out.labelValue(QStringLiteral("Wskaźnik DGw:"), concentrationOf(p, QStringLiteral("DG") + suffix));
    out.labelValue(QStringLiteral("Wskaźnik GGw:"), concentrationOf(p, QStringLiteral("GG") + suffix));
    out.labelValue(QStringLiteral("Czas narażenia:"),
                   valueWithUnit(p, QStringLiteral("Te") + suffix, QStringLiteral("min")));
    out.labelValue(QStringLiteral("Przepływ powietrza:"),
                   valueWithUnit(p, QStringLiteral("Przeplyw") + suffix, QStringLiteral("dm3/min")));
    out.labelValue(QStringLiteral("Czas trwania dnia roboczego:"),
                   valueWithUnit(p, QStringLiteral("CzasTrwaniaDniaRob"), QStringLiteral("min")));
    out.labelValue(QStringLiteral("Zawartość WKK:"),
                   valueWithUnit(p, QStringLiteral("Krzem") + suffix, QStringLiteral("%")));
}

void activities(ReportLines& out, const PrintedPosition& position)
{
    const QList<PrintRecord> rows = position.rowsOf(QLatin1String(kStationaryActivityTable));
    const QList<double> widths{60, 22, 22, 22, 22, 22};
    const int head = out.tableLayout(widths, true, true);
    const int line = out.tableLayout(widths, false, false);
    const QList<double> sampleWidths{40, 30, 20, 26, 26, 28};
    const int sampleHead = out.tableLayout(sampleWidths, true, true);
    const int sampleLine = out.tableLayout(sampleWidths, false, false);
    for (const PrintRecord& r : rows) {
        out.row(head, {QStringLiteral("Opis czynności zawodowej"), QStringLiteral("Frakcja pyłu"),
                       QStringLiteral("Czas narażenia T<sub>i</sub> [min]"),
                       QStringLiteral("X<sub>gi</sub> [mg/m<sup>3</sup>]"),
                       QStringLiteral("DG<sub>i</sub> [mg/m<sup>3</sup>]"),
                       QStringLiteral("GG<sub>i</sub> [mg/m<sup>3</sup>]")});
        out.row(line, {r.text(QStringLiteral("OpisCzynnosci")), QStringLiteral("całkowity"),
                       r.text(QStringLiteral("CzasNarazeniaC")), r.text(QStringLiteral("XgC")),
                       r.text(QStringLiteral("DGC")), r.text(QStringLiteral("GGC"))});
        if (!r.isNull(QStringLiteral("XgR")))
            out.row(line, {QString(), QStringLiteral("respirabilny"),
                           r.text(QStringLiteral("CzasNarazeniaR")), r.text(QStringLiteral("XgR")),
                           r.text(QStringLiteral("DGR")), r.text(QStringLiteral("GGR"))});
        out.text(QStringLiteral("POBRANE PRÓBKI POWIETRZA"));
        out.row(sampleHead, {QStringLiteral("Nr próbki powietrza"), QStringLiteral("Frakcja pyłu"),
                             QStringLiteral("Czas pob. t<sub>i</sub> [min]"),
                             QStringLiteral("Masa sączka [mg]"), QStringLiteral("Masa sączka z próbką [mg]"),
                             QStringLiteral("Stężenie X<sub>i</sub> [mg/m<sup>3</sup>]")});
        const qlonglong key = r.value(QStringLiteral("NumerRec")).toLongLong();
        for (const auto& [table, name] : {std::pair{kStationaryTotalSampleTable, "całkowity"},
                                          std::pair{kStationaryRespirableSampleTable, "respirabilny"}})
            for (const PrintRecord& s : position.rowsOf(QLatin1String(table)))
                if (s.value(QStringLiteral("NrPylStWyniki")).toLongLong() == key)
                    out.row(sampleLine, {s.text(QStringLiteral("NrProbki")), QString::fromUtf8(name),
                                         s.text(QStringLiteral("CzasPob")), s.text(QStringLiteral("Mo")),
                                         s.text(QStringLiteral("Mk")), s.text(QStringLiteral("X"))});
    }
}

} // namespace

ProtocolContent DustStationaryProtocol::content()
{
    ProtocolContent c;
    c.reportTitle = QStringLiteral("Protokół z badań pyłu metodą stacjonarną");
    c.titleLines = {QStringLiteral("PROTOKÓŁ Z POMIARÓW"), QStringLiteral("pyłu metodą stacjonarną")};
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
        fraction(out, p, m, "OCENA NARAŻENIA ZAWODOWEGO - PYŁ CAŁKOWITY", "C");
        if (!p.isNull(QStringLiteral("XgR")))
            fraction(out, p, m, "OCENA NARAŻENIA ZAWODOWEGO - PYŁ RESPIRABILNY", "R");
        activities(out, position);
    };
    return c;
}

std::unique_ptr<print::Report> DustStationaryProtocol::build(const ScopeLinePrintData& data)
{
    return measurementProtocol(data, content());
}

CardContent DustStationaryCards::content()
{
    return totalAndRespirableDustCard(QStringLiteral("Karta badań pyłu metodą stacjonarną"), "X<sub>gw</sub>", "Xg",
                                      "Krzem");
}

std::unique_ptr<print::Report> DustStationaryCards::build(const ScopeLinePrintData& data)
{
    return measurementCards(data, content());
}

} // namespace tvx::measure::dust
