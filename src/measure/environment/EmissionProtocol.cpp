#include "measure/environment/EmissionProtocol.h"

#include "measure/environment/EnvironmentSchema.h"
#include "measure/common/PrintText.h"
#include "measure/common/ReportLines.h"
#include "platform/print/Report.h"

namespace tvx::measure::environment {

namespace {

/// The description's lines, each printed only when filled.
const struct {
    const char* label;
    const char* field;
} kDescriptionLines[] = {
    {"Charakter działalności:", "CharDzialalnosci"},
    {"System pracy zakładu:", "SystemPracyZakladu"},
    {"Organ wydający decyzję o dopuszczalnych poziomach hałasu:", "DopOrgan"},
    {"Rodzaj decyzji:", "DopRodzajDecyzji"},
    {"Data wydania decyzji:", "DopData"},
    {"Dopuszczalne LAeq,D:", "DopLD"},
    {"Dopuszczalne LAeq,N:", "DopLN"},
    {"Opis terenu:", "OpisTerenu"},
    {"Określenie terenu według planu zagospodarowania:", "OkreslenieWgPlanu"},
    {"Rodzaj zabudowy:", "RodzajZabudowy"},
    {"Odległość pierwszej linii zabudowy od granicy terenu (zakładu):", "OdlegloscZabudowy"},
    {"Wysokość pierwszej linii zabudowy lub liczba kondygnacji:", "WysokocsZabudowy"},
    {"Obiekty odbijające fale w otoczeniu źródła i punktu pomiarowego:", "InneObiektyOdb"},
    {"Warunki metrologiczne podczas badań:", "WarunkiMetrologiczne"},
    {"Wyniki kalibracji układu:", "WynikiKalibracji"},
    {"Lokalizacja punktów pomiarowych (opis):", kPointLocations},
    {"Uwagi do pomiarów tła akustycznego:", "UwagiTlo"},
    {"Ogólny opis źródeł hałasu:", "ZrudlaHalOpis"},
};

void describe(ReportLines& out, const PrintRecord& p)
{
    out.labelValue(QStringLiteral("Data i czas pomiarow:"), p.text(QStringLiteral("DataiCzasPomiarow")));
    for (const auto& line : kDescriptionLines) {
        const QString value = p.text(QString::fromUtf8(line.field));
        if (!value.trimmed().isEmpty())
            out.labelValue(QString::fromUtf8(line.label), value);
    }
}

QString indexText(const PrintRecord& point, const QString& value, const QString& uncertainty,
                  const MethodSettings& method)
{
    if (point.isNull(value))
        return QString();
    return point.text(value) + QLatin1Char(' ') + method.sign() + point.text(uncertainty) + QStringLiteral(") dB");
}

void weather(ReportLines& out, const PrintRecord& point)
{
    const QList<double> widths{40, 30, 30, 30, 30, 30};
    const int head = out.tableLayout(widths, true, false);
    const int row = out.tableLayout(widths, false, false);
    out.row(head, {QString(), QStringLiteral("Temperatura [°C]"), QStringLiteral("Wilgotność [%]"),
                   QStringLiteral("Ciśnienie [hPa]"), QStringLiteral("Predkość wiatru [m/s]"),
                   QStringLiteral("Kierunek wiatru [st]")});
    out.row(row, {QStringLiteral("Pora dnia"), point.text(QStringLiteral("Temp")), point.text(QStringLiteral("Wilgotnosc")),
                  point.text(QStringLiteral("Cisnienie")), point.text(QStringLiteral("Predkosc")),
                  point.text(QStringLiteral("Kierunek"))});
    out.row(row, {QStringLiteral("Pora nocy"), point.text(QStringLiteral("TempNoc")),
                  point.text(QStringLiteral("WilgotnoscNoc")), point.text(QStringLiteral("CisnienieNoc")),
                  point.text(QStringLiteral("PrednoscNoc")), point.text(QStringLiteral("KierunekNoc"))});
}

void resultRows(ReportLines& out, const QString& title, const QList<PrintRecord>& rows)
{
    out.heading(title);
    const QList<double> widths{36, 18, 42, 24, 20, 20, 20};
    const int head = out.tableLayout(widths, true, false);
    const int row = out.tableLayout(widths, false, false);
    out.row(head, {QStringLiteral("ŹRÓDŁO HAŁASU"), QStringLiteral("CZAS PRACY min"),
                   QStringLiteral("WYNIKI BADAŃ [dB] poziom dźwięku/czas pomiary"),
                   QStringLiteral("WYNIKI BADAŃ [dB] poziom tła"), QStringLiteral("ŚREDNI POZIOM  [dB] dźwięku"),
                   QStringLiteral("ŚREDNI POZIOM  [dB] emisji"), QStringLiteral("ŚREDNI POZIOM  [dB] tła")});
    for (const PrintRecord& r : rows)
        out.row(row, {r.text(QStringLiteral("ZrodloHalasu")), r.text(QStringLiteral("CzasTp")),
                      r.text(QStringLiteral("LAK")), r.text(QStringLiteral("LATlo")), r.text(QStringLiteral("LAsr")),
                      r.text(QStringLiteral("LAek")), r.text(QStringLiteral("LAsrTlo"))});
}

QList<PrintRecord> rowsOfPoint(const QList<PrintRecord>& rows, const QVariant& point)
{
    QList<PrintRecord> out;
    for (const PrintRecord& r : rows)
        if (r.value(QStringLiteral("NrHalPPom")) == point)
            out << r;
    return out;
}

void results(ReportLines& out, const PrintedPosition& position, const ScopeLinePrintData& data)
{
    const QList<double> widths{60, 50, 80};
    const int head = out.tableLayout(widths, true, false);
    const int row = out.tableLayout(widths, false, false);
    out.row(head, {QStringLiteral("ŹRÓDŁO HAŁASU"), QStringLiteral("Czas pracy źródła hałasu"),
                   QStringLiteral("Opis źródła hałasu")});
    for (const PrintRecord& s : position.rowsOf(QLatin1String(kSources)))
        out.row(row, {s.text(QStringLiteral("ZrudloHalasu")), s.text(QStringLiteral("CzasPracy")),
                      s.text(QStringLiteral("Charakterystyka"))});

    out.heading(QStringLiteral("WYZNACZONY POZIOM  EMISJI W PUNKCIE POMIAROWYM"));
    const QList<PrintRecord> points = position.rowsOf(QLatin1String(kPoints));
    const QList<PrintRecord> day = position.rowsOf(QLatin1String(kDayRows));
    const QList<PrintRecord> night = position.rowsOf(QLatin1String(kNightRows));
    for (int i = 0; i < points.size(); ++i) {
        const PrintRecord& p = points[i];
        out.heading(QStringLiteral("PUNKT POMIAROWY - %1").arg(i + 1));
        out.labelValue(QStringLiteral("Nr punktu pomiarowego:"), p.text(QStringLiteral("NumPunktuPom")));
        out.labelValue(QStringLiteral("Opis punktu:"), p.text(QStringLiteral("OpisPunktu")));
        out.labelValue(QStringLiteral("Wysokość:"), p.text(QStringLiteral("WysokoscPunktu")));
        out.labelValue(QStringLiteral("Wsp. N:"), p.text(QStringLiteral("WspN")));
        out.labelValue(QStringLiteral("Wsp. E:"), p.text(QStringLiteral("WspE")));
        weather(out, p);
        out.heading(QStringLiteral("PORA DNIA"));
        out.labelValue(QStringLiteral("Czas pracy źródeł hałasu:"),
                       p.isNull(QStringLiteral("TD")) ? QString() : p.text(QStringLiteral("TD")) + QStringLiteral(" min"));
        out.labelValue(QStringLiteral("Wskaźnik LAeq,D (z tłem):"),
                       p.isNull(QStringLiteral("LAeqDT")) ? QString()
                                                          : p.text(QStringLiteral("LAeqDT")) + QStringLiteral(" dB"));
        out.labelValue(QStringLiteral("Wskaźnik LAeq,D:"),
                       indexText(p, QStringLiteral("LAeqD"), QStringLiteral("ULAeqD"), data.method));
        out.heading(QStringLiteral("PORA NOCY"));
        out.labelValue(QStringLiteral("Czas pracy źródeł hałasu:"),
                       p.isNull(QStringLiteral("TN")) ? QString() : p.text(QStringLiteral("TN")) + QStringLiteral(" min"));
        out.labelValue(QStringLiteral("Wskaźnik LAeq,N (z tłem):"),
                       p.isNull(QStringLiteral("LAeqNT")) ? QString()
                                                          : p.text(QStringLiteral("LAeqNT")) + QStringLiteral(" dB"));
        out.labelValue(QStringLiteral("Wskaźnik LAeq,N:"),
                       indexText(p, QStringLiteral("LAeqN"), QStringLiteral("ULAeqN"), data.method));
        out.labelValue(QStringLiteral("Uwagi / obserwacje:"), p.text(QStringLiteral("UwagiObserwacje")));
        const QVariant key = p.value(QStringLiteral("NumerRec"));
        resultRows(out, QStringLiteral("WYNIKI POMIARU - PORA DNIA"), rowsOfPoint(day, key));
        resultRows(out, QStringLiteral("WYNIKI POMIARU - PORA NOCY"), rowsOfPoint(night, key));
    }
}

} // namespace

ProtocolContent EmissionProtocol::content()
{
    ProtocolContent c;
    c.reportTitle = QStringLiteral("Protokół z badań emisji hałasu do środowiska od instalacji i urządzeń");
    c.titleLines = {QStringLiteral("PROTOKÓŁ Z POMIARÓW"),
                    QStringLiteral("emisji hałasu do środowiska od instalacji i urządzeń")};
    c.positionHeading = QStringLiteral("OPIS OBIEKTU");
    c.describe = describe;
    c.results = results;
    return c;
}

std::unique_ptr<print::Report> EmissionProtocol::build(const ScopeLinePrintData& data)
{
    return measurementProtocol(data, content());
}

} // namespace tvx::measure::environment
