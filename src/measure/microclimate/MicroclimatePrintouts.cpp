#include "MicroclimatePrintouts.h"

#include "ColdEnvironmentCalculator.h"
#include "HotEnvironmentCalculator.h"
#include "measure/common/PrintText.h"
#include "measure/common/ReportLines.h"

namespace tvx::measure::microclimate {

namespace {

const QString kNull = QStringLiteral("---");
const QString kCelsius = QStringLiteral("°C");

QString orNull(const QString& text)
{
    return text.isEmpty() ? kNull : text;
}

std::optional<double> stored(const PrintRecord& r, const QString& field)
{
    return r.isNull(field) ? std::nullopt : std::optional<double>(r.number(field));
}

const char* const kHeightNames[3] = {"Głowa", "Brzuch", "Kostki nóg "};
const char* const kSuffix[3] = {"G", "B", "K"};

/// One activity's readings: a row per height measured and "ŚREDNIA", each
/// with the quantities `stems`; `extra` gives the last cells of a height's row
/// (the WBGT of that height) and of the average row.
void activityRows(ReportLines& out, int layout, const PrintRecord& r, bool homogeneous,
                  const QStringList& stems, const std::function<QStringList(int height)>& extra)
{
    bool first = true;
    for (int h = 0; h < 3; ++h) {
        if (homogeneous && h != 1)
            continue;
        QStringList cells{first ? escapeMarkup(r.text(QStringLiteral("OpisCzynnosci"))) : QString(),
                          first ? r.text(QStringLiteral("CzasEksp")) : QString(),
                          QString::fromUtf8(kHeightNames[h])};
        for (const QString& s : stems)
            cells << escapeMarkup(orNull(r.text(s + QLatin1String(kSuffix[h]))));
        cells << extra(h);
        out.row(layout, cells);
        first = false;
    }
    QStringList average{QString(), QString(), QStringLiteral("<b>ŚREDNIA</b>")};
    for (const QString& s : stems)
        average << r.text(s);
    average << extra(-1);
    out.row(layout, average);
}

/// "Odzież:", printed when filled, as the other description lines are.
void clothing(ReportLines& out, const PrintRecord& p)
{
    if (!p.isNull(QStringLiteral("OpisOdziezy")))
        out.labelValue(QStringLiteral("Odzież:"), p.text(QStringLiteral("OpisOdziezy")));
}

void hotResults(ReportLines& out, const PrintedPosition& position, const ScopeLinePrintData& data)
{
    const PrintRecord& p = position.position;
    clothing(out, p);
    out.heading(QStringLiteral("OCENA NARAŻENIA ZAWODOWEGO"));
    const QList<double> widths{80, 40, 70};
    const int head = out.tableLayout(widths, true, false);
    const int row = out.tableLayout(widths, false, true);
    out.row(head, {QStringLiteral("Wskaźnik oceny"), QStringLiteral("Norma* [°C]"),
                   QStringLiteral("Narażenie zawodowe [°C]")});
    out.row(row, {QStringLiteral("Wskaźnik WBGT obciążenia termicznego"),
                  orNull(p.text(QStringLiteral("WBGTodniesienia"))),
                  escapeMarkup(orNull(valueWithUncertainty(p, QStringLiteral("WBGT"), QStringLiteral("UWGBT"),
                                                           data.method)))});
    out.labelValue(QStringLiteral("Tempo metabolizmu M"),
                   orNull(valueWithUnit(p, QStringLiteral("Metabolizm"), QStringLiteral("W/m2"))));
    out.labelValue(QStringLiteral("Podstawa czasu do obliczenia średniej wartości WBGT, T"),
                   orNull(valueWithUnit(p, QStringLiteral("Te"), QStringLiteral("min"))));
    out.labelValue(QStringLiteral("Czas trwania dnia roboczego"),
                   orNull(valueWithUnit(p, QStringLiteral("CzasTrwaniaDniaRob"), QStringLiteral("min"))));
    out.labelValue(QStringLiteral("Środowiska jednorodne - "),
                   yesNoText(p, QStringLiteral("SrodowiskoJednorodne")));
    out.labelValue(QStringLiteral("Z nasłonecznieniem - "),
                   yesNoText(p, QStringLiteral("Znaslonecznieniem")));
    out.labelValue(QStringLiteral("Osoba zaaklimatyzowana - "),
                   yesNoText(p, QStringLiteral("Zaaklimatyzowana")));
    out.labelValue(QStringLiteral("Ruch powietrza odczuwalny - "),
                   yesNoText(p, QStringLiteral("RuchPowOdczuwalny")));
    out.labelValue(QStringLiteral("Wskaźnik PMV"), orNull(p.text(QStringLiteral("PMV"))));
    out.labelValue(QStringLiteral("Wskaźnik izolacyjności termicznej odzieży Icl"),
                   orNull(valueWithUnit(p, QStringLiteral("Icl"), QStringLiteral("clo"))));

    out.heading(QStringLiteral("WYNIKI POMIARÓW"));
    const QList<double> columns{46, 14, 20, 24, 24, 24, 18, 20};
    const int tableHead = out.tableLayout(columns, true, true);
    const int tableRow = out.tableLayout(columns, false, true);
    out.row(tableHead, {QStringLiteral("Czynność, miejsce badań"), QStringLiteral("Czas [min]"),
                        QStringLiteral("Wysokość"), QStringLiteral("t<sub>g</sub> [°C]"),
                        QStringLiteral("t<sub>nw</sub> [°C]"), QStringLiteral("t<sub>a</sub> [°C]"),
                        QStringLiteral("WBGT [°C]"), QStringLiteral("U(WBGT) [°C]")});
    const bool homogeneous = !p.isNull(QStringLiteral("SrodowiskoJednorodne")) &&
                             p.value(QStringLiteral("SrodowiskoJednorodne")).toBool();
    for (const PrintRecord& r : position.rows)
        activityRows(
            out, tableRow, r, homogeneous,
            {QStringLiteral("Tg"), QStringLiteral("Tnw"), QStringLiteral("Ta")}, [&r](int h) {
                if (h < 0)
                    return QStringList{r.text(QStringLiteral("WBGT")), r.text(QStringLiteral("UWBGT"))};
                return QStringList{orNull(r.text(QStringLiteral("WBGT") + QLatin1String(kSuffix[h]))),
                                   QString()};
            });
    out.text(QStringLiteral("* Wartość odniesienia WBGT dla odzieży Icl=0,6 clo"));
}

void moderateResults(ReportLines& out, const PrintedPosition& position, const ScopeLinePrintData& data)
{
    const PrintRecord& p = position.position;
    clothing(out, p);
    out.heading(QStringLiteral("OCENA KOMFORTU TERMICZNEGO "));
    out.labelValue(
        QStringLiteral("Wskaźnik PMV"),
        orNull(valueWithUncertainty(p, QStringLiteral("PMV"), QStringLiteral("UPMV"), data.method)));
    const QString ppd = valueWithUncertainty(p, QStringLiteral("PPD"), QStringLiteral("UPPD"), data.method);
    out.labelValue(QStringLiteral("Wskaźnik PPD"), ppd.isEmpty() ? kNull : ppd + QStringLiteral(" %"));
    out.labelValue(QStringLiteral("Tempo metabolizmu M"),
                   orNull(valueWithUnit(p, QStringLiteral("Metabolizm"), QStringLiteral("W/m2"))));
    out.labelValue(QStringLiteral("Podstawa czasu do obliczenia średniej wartości PMV, T"),
                   orNull(valueWithUnit(p, QStringLiteral("Te"), QStringLiteral("min"))));
    out.labelValue(QStringLiteral("Czas trwania dnia roboczego"),
                   orNull(valueWithUnit(p, QStringLiteral("CzasTrwaniaDniaRob"), QStringLiteral("min"))));
    out.labelValue(QStringLiteral("Środowiska jednorodne - "),
                   yesNoText(p, QStringLiteral("SrodowiskoJednorodne")));
    out.labelValue(QStringLiteral("Wskaźnik izolacyjności termicznej odzieży Icl"),
                   orNull(valueWithUnit(p, QStringLiteral("Icl"), QStringLiteral("clo"))));
    out.labelValue(QStringLiteral("Praca zewnętrzna W"),
                   orNull(valueWithUnit(p, QStringLiteral("PracaZewnetrzna"), QStringLiteral("W/m2"))));
    out.labelValue(QStringLiteral("Temperatura operacyjna t<sub>o</sub>"),
                   orNull(valueWithUnit(p, QStringLiteral("To"), QStringLiteral("°C"))));
    out.labelValue(QStringLiteral("Względna prędkość powietrza v<sub>ar</sub>"),
                   orNull(valueWithUnit(p, QStringLiteral("Var"), QStringLiteral("m/s"))));

    out.heading(QStringLiteral("WYNIKI POMIARÓW"));
    const QList<double> columns{46, 14, 22, 27, 27, 27, 27};
    const int tableHead = out.tableLayout(columns, true, true);
    const int tableRow = out.tableLayout(columns, false, true);
    out.row(tableHead, {QStringLiteral("Czynność, miejsce badań"), QStringLiteral("Czas [min]"),
                        QStringLiteral("Wysokość"), QStringLiteral("t<sub>g</sub> [°C]"),
                        QStringLiteral("t<sub>a</sub> [°C]"), QStringLiteral("RH [%]"),
                        QStringLiteral("v<sub>a</sub> [m/s]")});
    const bool homogeneous = !p.isNull(QStringLiteral("SrodowiskoJednorodne")) &&
                             p.value(QStringLiteral("SrodowiskoJednorodne")).toBool();
    for (const PrintRecord& r : position.rows)
        activityRows(out, tableRow, r, homogeneous,
                     {QStringLiteral("Tg"), QStringLiteral("Ta"), QStringLiteral("RH"), QStringLiteral("Va")},
                     [](int) { return QStringList{}; });

    out.heading(QStringLiteral("WSKAŹNIKI CZYNNOŚCI I DYSKOMFORT LOKALNY"));
    const QList<double> indexColumns{34, 24, 24, 16, 16, 16, 20, 20, 20};
    const int indexHead = out.tableLayout(indexColumns, true, true);
    const int indexRow = out.tableLayout(indexColumns, false, true);
    out.row(indexHead, {QStringLiteral("Czynność"), QStringLiteral("PMV"), QStringLiteral("PPD [%]"),
                        QStringLiteral("t<sub>o</sub> [°C]"), QStringLiteral("v<sub>ar</sub> [m/s]"),
                        QStringLiteral("t<sub>r</sub> [°C]"), QStringLiteral("PDa [%]"),
                        QStringLiteral("PDr [%]"), QStringLiteral("DR [%]")});
    for (const PrintRecord& r : position.rows)
        out.row(indexRow, {escapeMarkup(r.text(QStringLiteral("OpisCzynnosci"))),
                           escapeMarkup(orNull(valueWithUncertainty(r, QStringLiteral("PMV"),
                                                                    QStringLiteral("UPMV"), data.method))),
                           escapeMarkup(orNull(valueWithUncertainty(r, QStringLiteral("PPD"),
                                                                    QStringLiteral("UPPD"), data.method))),
                           orNull(r.text(QStringLiteral("To"))), orNull(r.text(QStringLiteral("Var"))),
                           orNull(r.text(QStringLiteral("Tr"))), orNull(r.text(QStringLiteral("PDa"))),
                           orNull(r.text(QStringLiteral("PDr"))), orNull(r.text(QStringLiteral("DR")))});
    out.text(
        QStringLiteral("DYSKOMFORT LOKALNY: PDa - związany z różnicą temperatur powietrza, PDr - związany z "
                       "asymetrią promieniowania, DR - wywołany przeciągiem."));
}

void coldResults(ReportLines& out, const PrintedPosition& position, const ScopeLinePrintData& data)
{
    const PrintRecord& p = position.position;
    clothing(out, p);
    out.labelValue(QStringLiteral("Wskaźnik PMV"), orNull(p.text(QStringLiteral("PMV"))));
    out.labelValue(
        QStringLiteral("Wskaźnik izolacyjności termicznej odzieży noszonej przez pracownika I<sub>cl</sub>"),
        orNull(valueWithUnit(p, QStringLiteral("Icl"), QStringLiteral("clo"))));
    out.labelValue(QStringLiteral("Wskaźnik oporu pary wodnej zestawu odzieży p"),
                   orNull(valueWithUnit(p, QStringLiteral("PrzenikalnoscPary"), QStringLiteral("l/m2s"))));
    out.labelValue(QStringLiteral("Czas trwania dnia roboczego"),
                   orNull(valueWithUnit(p, QStringLiteral("CzasTrwaniaDniaRob"), QStringLiteral("min"))));
    out.labelValue(QStringLiteral("Środowiska jednorodne - "),
                   yesNoText(p, QStringLiteral("SrodowiskoJednorodne")));
    out.labelValue(QStringLiteral("Czas ekspozycji T<sub>e</sub>"),
                   orNull(valueWithUnit(p, QStringLiteral("Te"), QStringLiteral("min"))));

    out.heading(QStringLiteral("WYNIKI POMIARÓW EKSPOZYCJI NA ŚRODOWISKA ZIMNE"));
    const QList<double> columns{46, 14, 22, 27, 27, 27, 27};
    const int tableHead = out.tableLayout(columns, true, true);
    const int tableRow = out.tableLayout(columns, false, true);
    const bool homogeneous = !p.isNull(QStringLiteral("SrodowiskoJednorodne")) &&
                             p.value(QStringLiteral("SrodowiskoJednorodne")).toBool();
    for (const PrintRecord& r : position.rows) {
        out.row(tableHead, {QStringLiteral("Czynność, miejsce badań"), QStringLiteral("Czas [min]"),
                            QStringLiteral("Wysokość"), QStringLiteral("t<sub>g</sub> [°C]"),
                            QStringLiteral("t<sub>a</sub> [°C]"), QStringLiteral("RH [%]"),
                            QStringLiteral("v<sub>a</sub> [m/s]")});
        activityRows(out, tableRow, r, homogeneous,
                     {QStringLiteral("Tg"), QStringLiteral("Ta"), QStringLiteral("RH"), QStringLiteral("Va")},
                     [](int) { return QStringList{}; });
        out.labelValue(QStringLiteral("t<sub>o</sub>; v<sub>ar</sub>; t<sub>r</sub>"),
                       orNull(r.text(QStringLiteral("To"))) + QStringLiteral(" °C; ") +
                           orNull(r.text(QStringLiteral("Var"))) + QStringLiteral(" m/s; ") +
                           orNull(r.text(QStringLiteral("Tr"))) + QStringLiteral(" °C"));
        out.heading(QStringLiteral("OCENA NARAŻENIA ZAWODOWEGO:"));
        out.labelValue(QStringLiteral("Tempo metabolizmu M"),
                       orNull(valueWithUnit(r, QStringLiteral("Metabolizm"), QStringLiteral("W/m2"))));
        const QString ireq =
            valueWithUncertainty(r, QStringLiteral("IREQm"), QStringLiteral("UIREQm"), data.method);
        const QString ireqSi =
            valueWithUncertainty(r, QStringLiteral("IREQm2J"), QStringLiteral("UIREQm2J"), data.method);
        // The value beside a label is plain text: the unit carries its own superscript two.
        out.labelValue(QStringLiteral("Wskaźnik IREQ<sub>min</sub>"),
                       ireq.isEmpty() ? kNull
                                      : ireq + QStringLiteral(" clo; ") + ireqSi + QStringLiteral(" m²K/W"));
        out.labelValue(QStringLiteral("Wskaźnik IREQ<sub>neutral</sub>"),
                       orNull(valueWithUnit(r, QStringLiteral("IREQn"), QStringLiteral("clo"))));
        out.labelValue(QStringLiteral("I<sub>cl,r</sub> dla IREQ<sub>min</sub>; dla IREQ<sub>neutral</sub>"),
                       orNull(r.text(QStringLiteral("Iclm"))) + QStringLiteral(" clo; ") +
                           orNull(r.text(QStringLiteral("Icln"))) + QStringLiteral(" clo"));
        const QString twc =
            valueWithUncertainty(r, QStringLiteral("Twc"), QStringLiteral("UTwc"), data.method);
        out.labelValue(QStringLiteral("Temperatura t<sub>WC</sub>"),
                       twc.isEmpty() ? kNull : twc + QStringLiteral(" °C"));
        out.labelValue(QStringLiteral("Dopuszczalny czas narażenia"), exposureText(r));
    }
}

void hotCardResult(CardLines& card, const PrintedPosition& position, const ScopeLinePrintData& data)
{
    const PrintRecord& p = position.position;
    const int layout = card.tableLayout({85, 60});
    card.tableRow(layout, QStringLiteral("WYNIK POMIARU"),
                  {QStringLiteral("<b>Wskaźnik</b>"), QStringLiteral("<b>Wartość</b>")});
    card.tableRow(layout, QString(), {QStringLiteral("Wskaźnik PMV"), orNull(p.text(QStringLiteral("PMV")))});
    card.tableRow(
        layout, QString(),
        {QStringLiteral("Tempo metabolizmu M"),
         orNull(valueWithUnit(p, QStringLiteral("Metabolizm"), QStringLiteral("W/m<sup>2</sup>")))});
    const QString wbgt =
        valueWithUncertainty(p, QStringLiteral("WBGT"), QStringLiteral("UWGBT"), data.method);
    card.tableRow(layout, QString(),
                  {QStringLiteral("Wskaźnik WBGT"),
                   wbgt.isEmpty() ? kNull : escapeMarkup(wbgt) + QStringLiteral(" °C")});
    if (!p.isNull(QStringLiteral("Icl")))
        card.tableRow(layout, QString(),
                      {QStringLiteral("Wskaźnik izolacyjności termicznej odzieży pracownika Icl="),
                       valueWithUnit(p, QStringLiteral("Icl"), QStringLiteral("clo"))});
}

void hotCardInterpretation(CardLines& card, const PrintedPosition& position, const ScopeLinePrintData&)
{
    const PrintRecord& p = position.position;
    const int layout = card.tableLayout({85, 60});
    card.tableRow(layout, QStringLiteral("INTERPRETACJA WYNIKU"),
                  {QStringLiteral("Wartość odniesienia WBGT"),
                   p.isNull(QStringLiteral("WBGTodniesienia"))
                       ? kNull
                       : p.text(QStringLiteral("WBGTodniesienia")) + QStringLiteral(" °C")});
    const std::optional<QString> verdict =
        hotVerdict(stored(p, QStringLiteral("WBGT")), stored(p, QStringLiteral("WBGTodniesienia")));
    card.tableRow(
        layout, QString(),
        {QStringLiteral("Ocena"),
         verdict ? QStringLiteral("<b>%1</b>").arg(*verdict)
                 : QStringLiteral("brak oceny: nie podano tempa metabolizmu lub nie wykonano obliczeń")});
}

void coldCardResult(CardLines& card, const PrintedPosition& position, const ScopeLinePrintData& data)
{
    const PrintRecord& p = position.position;
    const int layout = card.tableLayout({45, 25, 25, 25, 25});
    card.tableRow(layout, QStringLiteral("WYNIK POMIARU"),
                  {QStringLiteral("Wskaźnik PMV: ") + orNull(p.text(QStringLiteral("PMV"))),
                   QStringLiteral("Izolacyjności odzieży I<sub>cl</sub> pracownika: ") +
                       orNull(valueWithUnit(p, QStringLiteral("Icl"), QStringLiteral("clo"))),
                   QString(), QString(), QString()});
    card.tableRow(layout, QString(),
                  {QStringLiteral("<b>Czynność</b>"), QStringLiteral("<b>Wskaźnik IREQ</b>"),
                   QStringLiteral("<b>Wskaźnik t<sub>WC</sub></b>"),
                   QStringLiteral("<b>t<sub>a</sub>; RH</b>"), QStringLiteral("<b>v<sub>a</sub></b>")});
    for (const PrintRecord& r : position.rows) {
        const QString ireq =
            valueWithUncertainty(r, QStringLiteral("IREQm"), QStringLiteral("UIREQm"), data.method);
        const QString twc =
            valueWithUncertainty(r, QStringLiteral("Twc"), QStringLiteral("UTwc"), data.method);
        card.tableRow(layout, QString(),
                      {escapeMarkup(r.text(QStringLiteral("OpisCzynnosci"))),
                       ireq.isEmpty() ? kNull : escapeMarkup(ireq) + QStringLiteral(" clo"),
                       twc.isEmpty() ? kNull : escapeMarkup(twc) + QStringLiteral(" °C"),
                       orNull(r.text(QStringLiteral("Ta"))) + QStringLiteral(" °C; ") +
                           orNull(r.text(QStringLiteral("RH"))) + QStringLiteral(" %"),
                       orNull(r.text(QStringLiteral("Va"))) + QStringLiteral(" m/s")});
    }
}

void coldCardInterpretation(CardLines& card, const PrintedPosition& position, const ScopeLinePrintData&)
{
    const int layout = card.tableLayout({45, 50, 50});
    bool first = true;
    for (const PrintRecord& r : position.rows) {
        card.tableRow(layout, first ? QStringLiteral("INTERPRETACJA WYNIKU") : QString(),
                      {escapeMarkup(r.text(QStringLiteral("OpisCzynnosci"))),
                       QStringLiteral("Należy zapewnić odzież o I<sub>cl</sub> ") +
                           orNull(r.text(QStringLiteral("Iclm"))) + QStringLiteral(" clo"),
                       QStringLiteral("Dopuszczalny czas narażenia: ") + exposureText(r) +
                           QStringLiteral("<br>Czas narażenia ") +
                           orNull(valueWithUnit(r, QStringLiteral("CzasEksp"), QStringLiteral("min")))});
        first = false;
    }
}

} // namespace

QString exposureText(const PrintRecord& row)
{
    const QString tdop = row.text(QStringLiteral("Tdop"));
    if (tdop.isEmpty())
        return kNull;
    // Only a number of minutes has a unit: never "Ekspozycja zabroniona min".
    return isExposureMinutes(tdop) ? tdop + QStringLiteral(" min") : tdop;
}

QString yesNoText(const PrintRecord& record, const QString& field)
{
    if (record.isNull(field))
        return kNull;
    return record.value(field).toBool() ? QStringLiteral("TAK") : QStringLiteral("NIE");
}

ProtocolContent microclimateProtocol(const QString& code)
{
    ProtocolContent c;
    if (code == QLatin1String("MZ")) {
        c.reportTitle = QStringLiteral("Protokół z badań mikroklimatu zimnego");
        c.titleLines = {QStringLiteral("PROTOKÓŁ Z POMIARÓW"),
                        QStringLiteral("wyznaczanie i interpretacja stresu termicznego w środowisku zimnym")};
        c.results = coldResults;
        return c;
    }
    if (code == QLatin1String("MU")) {
        c.reportTitle = QStringLiteral("Protokół z badań mikroklimatu umiarkowanego");
        c.titleLines = {QStringLiteral("PROTOKÓŁ Z POMIARÓW"),
                        QStringLiteral("wyznaczanie wskaźnika komfortu termicznego PMV i PPD")};
        c.results = moderateResults;
        return c;
    }
    c.reportTitle = QStringLiteral("Protokół z badań mikroklimatu gorącego");
    c.titleLines = {QStringLiteral("PROTOKÓŁ Z POMIARÓW"),
                    QStringLiteral("wyznaczanie wskaźnika obciążenia termicznego WBGT")};
    c.results = hotResults;
    return c;
}

CardContent microclimateCards(const QString& code)
{
    CardContent c;
    c.factorGroup = QStringLiteral("CZYNNIK FIZYCZNY");
    if (code == QLatin1String("MZ")) {
        c.reportTitle = QStringLiteral("Karta badań mikroklimatu zimnego");
        c.factorName = QStringLiteral("MIKROKLIMAT ZIMNY");
        c.result = coldCardResult;
        c.interpretation = coldCardInterpretation;
        return c;
    }
    c.reportTitle = QStringLiteral("Karta badań mikroklimatu gorącego");
    c.factorName = QStringLiteral("MIKROKLIMAT GORĄCY");
    c.result = hotCardResult;
    c.interpretation = hotCardInterpretation;
    return c;
}

} // namespace tvx::measure::microclimate
