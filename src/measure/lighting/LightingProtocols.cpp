/*
 * Lays out the two measurement protocols. Each content() fills a ProtocolContent with the title
 * texts, a position heading pattern and two callbacks, one that describes a room and one that
 * prints its results. build() hands this content, together with the loaded print data, to
 * measurementProtocol. The workplace protocol prints every room line and one table of zones. The
 * emergency protocol prints only the room lines that are filled, then the luminaires, then a block
 * for each zone with its results, its requirement and its points.
 */
#include "LightingProtocols.h"

#include "measure/common/PrintText.h"
#include "measure/common/ReportLines.h"
#include "platform/print/Report.h"

namespace tvx::measure::lighting {

namespace {

/// "1,25 (±0,45)" of a row, with the method's sign; "" when not computed.
QString withUncertainty(const PrintRecord& row, const char* value, const char* uncertainty, const MethodSettings& m)
{
    // Only converts the field names to QString for the shared formatter.
    return valueWithUncertainty(row, QLatin1String(value), QLatin1String(uncertainty), m);
}

void workplaceRoom(ReportLines& out, const PrintRecord& p)
{
    // Every line of a workplace room is printed, filled or not.
    const struct {
        const char *label, *field;
    } lines[] = {{"Miejsce pomiarów:", "MiejscePomiarow"},
                 {"Opis pomieszczenia, obszaru:", "OpisPomieszczenia"},
                 {"Procesy pracy:", "ProcesyPracy"},
                 {"System pracy:", "SystemPracy"},
                 {"Oświetlenie ogólne:", "OswietlenieOg"},
                 {"Oświetlenie miejscowe:", "OswietlenieMi"},
                 {"Wskaźnik oddawania barw Ra:", "WskaznikRa"},
                 {"Warniki metrologiczne:", "WarunkiBadan"}};
    // Each label is printed even when its field is empty.
    for (const auto& l : lines)
        out.labelValue(QString::fromUtf8(l.label), p.text(QLatin1String(l.field)));
}

void emergencyRoom(ReportLines& out, const PrintRecord& p)
{
    // The place is always printed. The remaining lines are checked against null below.
    out.labelValue(QStringLiteral("Miejsce pomiarów:"), p.text(QStringLiteral("MiejscePomiarow")));
    const struct {
        const char *label, *field;
    } lines[] = {{"Opis pomieszczenia, obszaru:", "OpisPomieszczenia"},
                 {"Procesy pracy:", "ProcesyPracy"},
                 {"System pracy:", "SystemPracy"},
                 {"Czas działania oświetlenia:", "CzasDzialania"},
                 {"Czas wytworzenia oświetlenia:", "CzasZadzialania"},
                 {"Warniki metrologiczne:", "WarunkiBadan"}};
    for (const auto& l : lines)
        if (!p.isNull(QLatin1String(l.field)))
            out.labelValue(QString::fromUtf8(l.label), p.text(QLatin1String(l.field)));
}

void workplaceZones(ReportLines& out, const PrintedPosition& position, const ScopeLinePrintData& data)
{
    out.heading(QStringLiteral("WYNIKI POMIARÓW"));
    // Seven widths for the seven columns. The header and the rows use two layouts over the same
    // widths, so their columns line up.
    const QList<double> widths{42, 26, 40, 28, 20, 18, 16};
    const int head = out.tableLayout(widths, true, true);
    const int row = out.tableLayout(widths, false, false);
    out.row(head, {QStringLiteral("OPIS OBSZARU ZADANIA, CZYNNOŚCI"), QStringLiteral("RODZAJ OŚWIETLENIA"),
                   QStringLiteral("NATĘŻENIE E<sub>i</sub> [lx] wyniki pomiarów"), QStringLiteral("E<sub>śr</sub> [lx]"),
                   QStringLiteral("U<sub>o</sub>"), QStringLiteral("NORMA E<sub>m</sub> [lx]"),
                   QStringLiteral("NORMA U<sub>o</sub>")});
    for (const PrintRecord& z : position.rowsOf(QStringLiteral("OSWWYNIKI")))
        out.row(row, {z.text(QStringLiteral("Strefa")), z.text(QStringLiteral("RodzajOsw")),
                      z.text(QStringLiteral("Natezenie")), withUncertainty(z, "SrednieE", "USrednie", data.method),
                      withUncertainty(z, "Rownomiernosc", "URownomiernosc", data.method),
                      z.text(QStringLiteral("NormaE")), z.text(QStringLiteral("NormaU"))});
}

void luminaires(ReportLines& out, const PrintedPosition& position)
{
    out.heading(QStringLiteral("OPIS ZAINSTALOWANEGO OŚWIETLENIA EWAKUACYJNEGO"));
    const QList<double> widths{62, 30, 26, 24, 24, 24};
    const int head = out.tableLayout(widths, true, true);
    const int row = out.tableLayout(widths, false, false);
    out.row(head, {QStringLiteral("TYP/RODZAJ"), QStringLiteral("ZAWIESZENIE Sposób"), QStringLiteral("ZAWIESZENIE Wysokość"),
                   QStringLiteral("ILOŚĆ Wszystkich"), QStringLiteral("ILOŚĆ Nieczynnych"), QStringLiteral("WSKAŹNIK Ra")});
    for (const PrintRecord& l : position.rowsOf(QStringLiteral("OPREWAK")))
        out.row(row, {l.text(QStringLiteral("TypRodzaj")), l.text(QStringLiteral("RodzajZawieszenia")),
                      l.text(QStringLiteral("WysokoscZaw")), l.text(QStringLiteral("IloscOpraw")),
                      l.text(QStringLiteral("IloscNieczynnych")), l.text(QStringLiteral("WskaznikR"))});
}

void emergencyZones(ReportLines& out, const PrintedPosition& position, const ScopeLinePrintData& data)
{
    out.heading(QStringLiteral("WYNIKI POMIARÓW"));
    // The zone table and the points table both total 190 (58+36+32+34+30 and 58+132) and start
    // with the same 58, so their first columns align.
    const QList<double> widths{58, 36, 32, 34, 30};
    const int head = out.tableLayout(widths, true, true);
    const int row = out.tableLayout(widths, false, false);
    const QList<double> pointWidths{58, 132};
    const int pointHead = out.tableLayout(pointWidths, true, true);
    const int pointRow = out.tableLayout(pointWidths, false, false);
    // The points are fetched once for the position and filtered for each zone below.
    const QList<PrintRecord> points = position.rowsOf(QStringLiteral("OSWEWPUNKT"));
    for (const PrintRecord& z : position.rowsOf(QStringLiteral("OSWEWWYNIKI"))) {
        // The header is repeated for every zone, so each zone's block reads on its own.
        out.row(head, {QStringLiteral("OPIS STREFY"), QStringLiteral("E<sub>śr</sub> [lx]"),
                       QStringLiteral("E<sub>max</sub>/E<sub>min</sub>"), QStringLiteral("E<sub>min</sub> [lx]"),
                       QStringLiteral("E<sub>max</sub> [lx]")});
        out.row(row, {z.text(QStringLiteral("RodzajStrefy")), withUncertainty(z, "SrednieE", "UEsr", data.method),
                      withUncertainty(z, "StosunekE", "URown", data.method),
                      withUncertainty(z, "MinE", "UEmin", data.method), z.text(QStringLiteral("MaxE"))});
        out.labelValue(QStringLiteral("Norma:"), z.text(QStringLiteral("Norma")));
        out.labelValue(QStringLiteral("Średnie natężenie oświetlenia (norma):"),
                       valueWithUnit(z, QStringLiteral("NormaEsr"), QStringLiteral("lx")));
        out.labelValue(QStringLiteral("Minimalne natężenie oświetlenia (norma):"),
                       valueWithUnit(z, QStringLiteral("NormaEmin"), QStringLiteral("lx")));
        out.labelValue(QStringLiteral("Stosunek maksymalnego do minimalnego natężenia oświetlenia (norma):"),
                       z.text(QStringLiteral("NormaEmaxDoEmin")));
        out.row(pointHead, {QStringLiteral("Punkt pomiarowy"), QStringLiteral("Natężenie oświetlenia [lx]")});
        // Points are matched to the zone by NrOswStrefa against its NumerRec, as in the
        // calculation. Points of other zones are skipped.
        const QVariant key = z.value(QStringLiteral("NumerRec"));
        for (const PrintRecord& p : points)
            if (p.value(QStringLiteral("NrOswStrefa")) == key)
                out.row(pointRow, {p.text(QStringLiteral("PunktPomiarowy")), p.text(QStringLiteral("WynikE"))});
    }
}

} // namespace

ProtocolContent WorkplaceLightingProtocol::content()
{
    ProtocolContent c;
    c.reportTitle = QStringLiteral("Protokół z badań oświetlenia miejsc pracy");
    c.titleLines = {QStringLiteral("PROTOKÓŁ Z POMIARÓW"), QStringLiteral("oświetlenie miejsc pracy")};
    // The heading is a pattern; its %1 is not filled here.
    c.positionHeading = QStringLiteral("MIEJSCE POMIARÓW - %1");
    c.describe = workplaceRoom;
    c.results = workplaceZones;
    return c;
}

std::unique_ptr<print::Report> WorkplaceLightingProtocol::build(const ScopeLinePrintData& data)
{
    // The content is rebuilt on every build, so the callbacks and texts are not shared between
    // reports.
    return measurementProtocol(data, content());
}

ProtocolContent EmergencyLightingProtocol::content()
{
    ProtocolContent c;
    c.reportTitle = QStringLiteral("Protokół z badań oświetlenia ewakuacyjnego");
    c.titleLines = {QStringLiteral("PROTOKÓŁ Z POMIARÓW"), QStringLiteral("oświetlenia ewakuacyjnego")};
    c.positionHeading = QStringLiteral("MIEJSCE POMIARÓW - %1");
    c.describe = emergencyRoom;
    // The luminaires are printed before the zones, both inside the results part of each position.
    c.results = [](ReportLines& out, const PrintedPosition& position, const ScopeLinePrintData& data) {
        luminaires(out, position);
        emergencyZones(out, position, data);
    };
    return c;
}

std::unique_ptr<print::Report> EmergencyLightingProtocol::build(const ScopeLinePrintData& data)
{
    return measurementProtocol(data, content());
}

} // namespace tvx::measure::lighting
