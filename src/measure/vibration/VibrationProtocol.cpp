/*
 * Builds the printed measurement protocol of a vibration position. content picks the report title,
 * title lines and results writer by domain code, and build passes that content to
 * measurementProtocol. The results writers, wholeBody and handArm, append to a ReportLines: an
 * assessment table of exposures against limits, the exposure time and working day, then a task
 * table whose two header rows come from taskHead and whose body rows use taskWidths so the columns
 * line up. Hand-arm output repeats the assessment and task sections for each hand, picking fields
 * by appending "Rp" or "Rl" to a base name, so "A8h" becomes "A8hRp".
 */
#include "VibrationProtocol.h"

#include "measure/common/PrintText.h"
#include "measure/common/ReportLines.h"
#include "platform/print/Report.h"

namespace tvx::measure::vibration {

namespace {

const QString kUnit = QStringLiteral("m/s<sup>2</sup>");

// One row of the assessment table. caption and limit are UTF-8 literals printed as they are. The
// three QStrings are field names of the position record, not values; assessmentTable looks them
// up.
struct Line {
    const char* caption;
    const char* limit;
    QString value, uncertainty, multiple;
};

// Prints one header row, then one row per Line. The exposure cell joins the value and uncertainty
// fields through valueWithUncertainty, using the method settings, and is escaped. The multiple
// cell is the record's text of its field.
void assessmentTable(ReportLines& out, const PrintRecord& p, const MethodSettings& m, const QList<Line>& lines)
{
    // Four widths, one for each column of the header row. The header and body layouts share them
    // so that cells line up under their headings.
    const QList<double> widths{80, 30, 50, 30};
    const int head = out.tableLayout(widths, true, false);
    const int row = out.tableLayout(widths, false, true);
    out.row(head, {QStringLiteral("Wskaźnik oceny"), QStringLiteral("Norma [m/s2]"),
                   QStringLiteral("Narażenie zawodowe [m/s2]"), QStringLiteral("Krotność normy")});
    for (const Line& l : lines)
        out.row(row, {QString::fromUtf8(l.caption), QString::fromUtf8(l.limit),
                      escapeMarkup(valueWithUncertainty(p, l.value, l.uncertainty, m)), p.text(l.multiple)});
}

// Used by the second header row in taskHead and by the body rows of both results writers. Its six
// entries must match the six cells that each task row passes.
QList<double> taskWidths()
{
    return {60, 22, 24, 24, 24, 36};
}

void taskHead(ReportLines& out)
{
    // The first header row merges the three axis columns into one cell 72 wide (24+24+24). Its
    // four widths therefore sum to 190, the same as the six of taskWidths (60+22+24+24+24+36).
    const int head1 = out.tableLayout({60, 22, 72, 36}, true, true);
    const int head2 = out.tableLayout(taskWidths(), true, true);
    out.row(head1, {QStringLiteral("BADANE CZYNNOŚCI<br>ZAWODOWE"), QStringLiteral("Czas trwania<br>zadania [min]"),
                    QStringLiteral("WARTOŚĆ PRZYSPIESZENIA DRGAŃ [m/s2] "),
                    QStringLiteral("LOKALIZACJA<br>PRZETWORNIKÓW")});
    // The second header row has empty cells under the description, duration and location headings,
    // and the axis symbols under the merged acceleration heading.
    out.row(head2, {QString(), QString(), QStringLiteral("a<sub>wx</sub>"), QStringLiteral("a<sub>wy</sub>"),
                    QStringLiteral("a<sub>wz</sub>"), QString()});
}

// Whole-body results come in this order: five assessment rows (three axes with no limit shown, the
// dominant A(8) against 0,8, the short exposure against 3,2), then the exposure time and working
// day in minutes, then one unescaped task row for each entry of position.rows.
void wholeBody(ReportLines& out, const PrintedPosition& position, const ScopeLinePrintData& data)
{
    const PrintRecord& p = position.position;
    out.heading(QStringLiteral("OCENA NARAŻENIA ZAWODOWEGO"));
    // Wraps literal field names so that the Line brace initialisers can build their QString
    // members.
    const auto field = [](const char* f) { return QLatin1String(f); };
    assessmentTable(out, p, data.method,
                    {{"Dzienna ekspozycja na drgania Ax(8)", "---", field("AX8h"), field("UAX8h"), field("KAX8h")},
                     {"Dzienna ekspozycja na drgania Ay(8)", "---", field("AY8h"), field("UAY8h"), field("KAY8h")},
                     {"Dzienna ekspozycja na drgania Az(8)", "---", field("AZ8h"), field("UAZ8h"), field("KAZ8h")},
                     {"Dominująca składowa przyspieszenia drgań A(8)", "0,8", field("A8h"), field("UA8h"),
                      field("KA8h")},
                     {"Ekspozycji trwającej 30 minut i krócej", "3,2", field("AMax"), field("UamAX"), field("KAMax")}});
    out.labelValue(QStringLiteral("Czas ekspozycji na drgania T<sub>e</sub>"),
                   valueWithUnit(p, QStringLiteral("Te"), QStringLiteral("min")));
    out.labelValue(QStringLiteral("Czas trwania dnia roboczego"),
                   valueWithUnit(p, QStringLiteral("CzasTrwaniaDniaRob"), QStringLiteral("min")));

    out.heading(QStringLiteral("WYNIKI POMIARÓW"));
    taskHead(out);
    const int row = out.tableLayout(taskWidths(), false, false);
    for (const PrintRecord& r : position.rows)
        out.row(row, {r.text(QStringLiteral("OpisCzynnosci")), r.text(QStringLiteral("CzasEksp")),
                      r.text(QStringLiteral("Ax")), r.text(QStringLiteral("Ay")), r.text(QStringLiteral("Az")),
                      r.text(QStringLiteral("Loklaizacja"))});
}

// Assessment for one hand. hand is the field suffix: with "Rp" the rows read A8hRp, UA8hRp and
// KA8hRp, then A30mRp, UA30mRp and KA30mRp, and the exposure time reads TeRp.
void handAssessment(ReportLines& out, const PrintRecord& p, const MethodSettings& m, const QString& hand,
                    const QString& title)
{
    out.heading(title);
    assessmentTable(out, p, m,
                    {{"Dzienna ekspozycja na drgania A(8)", "2,8", QStringLiteral("A8h") + hand,
                      QStringLiteral("UA8h") + hand, QStringLiteral("KA8h") + hand},
                     {"Ekspozycji trwającej 30 minut i krócej a<sub>hv</sub>", "11,2", QStringLiteral("A30m") + hand,
                      QStringLiteral("UA30m") + hand, QStringLiteral("KA30m") + hand}});
    out.labelValue(QStringLiteral("Czas ekspozycji na drgania T<sub>e</sub>"),
                   valueWithUnit(p, QStringLiteral("Te") + hand, QStringLiteral("min")));
}

// Task section for one hand. Every task prints four rows: its typed readings and location (all
// escaped), the rms averages, the total value a hv, and its share of the daily exposure.
void handTasks(ReportLines& out, const QList<PrintRecord>& rows, const QString& hand, const QString& location,
               const QString& title)
{
    out.heading(title);
    taskHead(out);
    const int row = out.tableLayout(taskWidths(), false, true);
    for (const PrintRecord& r : rows) {
        out.row(row, {escapeMarkup(r.text(QStringLiteral("OpisCzynnosci"))), escapeMarkup(r.text(QStringLiteral("CzasEksp"))),
                      escapeMarkup(r.text(QStringLiteral("Ax") + hand)), escapeMarkup(r.text(QStringLiteral("Ay") + hand)),
                      escapeMarkup(r.text(QStringLiteral("Az") + hand)), escapeMarkup(r.text(location))});
        out.row(row, {QStringLiteral("Średnia wartość przyspieszenia drgań a<sub>hw</sub>"), QString(),
                      r.text(QStringLiteral("AxSr") + hand), r.text(QStringLiteral("AySr") + hand),
                      r.text(QStringLiteral("AzSr") + hand), QString()});
        out.row(row, {QStringLiteral("Całkowita wartość drgań a<sub>hv</sub>"), QString(), r.text(QStringLiteral("Av") + hand),
                      QString(), QString(), QString()});
        out.row(row, {QStringLiteral("Udział operacji w dziennej ekspozycji na drgania"), QString(),
                      r.text(QStringLiteral("UdzAv") + hand), QString(), QString(), QString()});
    }
}

// Hand-arm results come in this order: both hands' assessments, one working-day line for both, the
// first hand's task section over all rows, then the second hand's section over the filtered rows
// only.
void handArm(ReportLines& out, const PrintedPosition& position, const ScopeLinePrintData& data)
{
    const PrintRecord& p = position.position;
    out.heading(QStringLiteral("OCENA NARAŻENIA ZAWODOWEGO"));
    handAssessment(out, p, data.method, QStringLiteral("Rp"), QStringLiteral("RĘKA PIERWSZA"));
    handAssessment(out, p, data.method, QStringLiteral("Rl"), QStringLiteral("RĘKA DRUGA "));
    out.labelValue(QStringLiteral("Czas trwania dnia roboczego"),
                   valueWithUnit(p, QStringLiteral("CzasTrwaniaDniaRob"), QStringLiteral("min")));
    handTasks(out, position.rows, QStringLiteral("Rp"), QStringLiteral("LoklaizacjaRp"),
              QStringLiteral("WYNIKI POMIARÓW RĘKA PIERWSZA"));
    // A position measured on one hand only has no second-hand task lines to print.
    QList<PrintRecord> second;
    // A row counts for the second hand when any of its three axis readings is non-null. A location
    // alone does not include it. If no row qualifies, the second section and its heading are
    // omitted.
    for (const PrintRecord& r : position.rows)
        if (!r.isNull(QStringLiteral("AxRl")) || !r.isNull(QStringLiteral("AyRl")) || !r.isNull(QStringLiteral("AzRl")))
            second << r;
    if (!second.isEmpty())
        handTasks(out, second, QStringLiteral("Rl"), QStringLiteral("LokalizacjaRl"),
                  QStringLiteral("WYNIKI POMIARÓW RĘKA DRUGA "));
}

} // namespace

// Any code other than "DM" gets the whole-body content, so an unknown code prints as whole-body
// vibration.
ProtocolContent VibrationProtocol::content(const QString& code)
{
    ProtocolContent c;
    if (code == QLatin1String("DM")) {
        c.reportTitle = QStringLiteral("Protokół z badań drgań przenoszonych przez kończyny górne");
        c.titleLines = {QStringLiteral("PROTOKÓŁ Z POMIARÓW"),
                        QStringLiteral("wyznaczanie ekspozycji zawodowej na drgania przenoszone przez kończyny górne")};
        c.results = handArm;
    } else {
        c.reportTitle = QStringLiteral("Protokół z badań drgań o ogólnym działaniu na człowieka");
        c.titleLines = {QStringLiteral("PROTOKÓŁ Z POMIARÓW"),
                        QStringLiteral("wyznaczanie ekspozycji zawodowej na drgania o ogólnym działaniu na człowieka")};
        c.results = wholeBody;
    }
    return c;
}

// The content is rebuilt on each call. The returned report is owned by the caller through the
// unique_ptr.
std::unique_ptr<print::Report> VibrationProtocol::build(const ScopeLinePrintData& data, const QString& code)
{
    return measurementProtocol(data, content(code));
}

} // namespace tvx::measure::vibration
