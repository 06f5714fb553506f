/*
 * Describes how the test report fills the result tables and the summary assessment of both
 * vibration domains, as mappings from template placeholders to record fields. triple and slot
 * build the ReportValue entries; each pairs a placeholder written in the template with a field, a
 * format kind and the text written when the value is null. The table builders fill
 * ReportTables.position with per-position values and ReportTables.rows under the task table's
 * name. The assessment builders fill AssessmentRows with numbered WYNIK columns, plus the cells
 * that read those columns back.
 */
#include "VibrationReport.h"

namespace tvx::measure::vibration {

namespace {

using F = ReportFormat;

// Null text of position values and assessment cells.
const QString kNull = QStringLiteral("---");
// Null text of computed cells in the hand-arm task rows.
const QString kRowNull = QStringLiteral("--");

/// An exposure with its uncertainty and multiple; a null value (no short
/// task, a hand without readings) writes "---", nothing and "---".
QList<ReportValue> triple(const char* placeholder, const QString& valueField, const QString& uncertaintyField,
                          const QString& multipleField)
{
    // For the placeholder "A8H" the tags are <A8H>, <UA8H> and <KA8H>. A null uncertainty writes
    // nothing, while a null value or multiple writes kNull.
    const QString p = QLatin1String(placeholder);
    return {
        reportValue(QLatin1Char('<') + p + QLatin1Char('>'), valueField, F::Value, kNull),
        reportValue(QStringLiteral("<U") + p + QLatin1Char('>'), uncertaintyField, F::Uncertainty, QString()),
        reportValue(QStringLiteral("<K") + p + QLatin1Char('>'), multipleField, F::Multiple, kNull)};
}

/// The assessment slot n (1 to 4) <- value, uncertainty and multiple fields,
/// written by "<WSKAZNIK`name`>", "<NIEPEWNOSC`uncertaintyName`>" and "<KROTNOSC`name`>".
void slot(AssessmentRows& a, int n, const QString& valueField, const QString& uncertaintyField,
          const QString& multipleField, const QString& name, const QString& uncertaintyName)
{
    // Slot n adds three columns named from its number, mapped to the source fields; n=2 gives
    // WYNIK2W, WYNIK2U and WYNIK2K. It then adds three cells that read those same column names.
    // The names in the two lists must therefore stay in step.
    const QString s = QString::number(n);
    a.columns << qMakePair(QStringLiteral("WYNIK%1W").arg(s), valueField)
              << qMakePair(QStringLiteral("WYNIK%1U").arg(s), uncertaintyField)
              << qMakePair(QStringLiteral("WYNIK%1K").arg(s), multipleField);
    a.cells << reportValue(QStringLiteral("<WSKAZNIK%1>").arg(name), QStringLiteral("WYNIK%1W").arg(s),
                           F::Value, kNull)
            << reportValue(QStringLiteral("<NIEPEWNOSC%1>").arg(uncertaintyName),
                           QStringLiteral("WYNIK%1U").arg(s), F::Uncertainty, kNull)
            << reportValue(QStringLiteral("<KROTNOSC%1>").arg(name), QStringLiteral("WYNIK%1K").arg(s),
                           F::Multiple, kNull);
}

} // namespace

// The position values are the exposure time, then one triple for each axis, one for the dominant
// A(8) and one for the short exposure. Task rows map typed readings with Stored and computed
// averages and shares with Value, without null text.
ReportTables wholeBodyReportTables()
{
    ReportTables t;
    taskLayouts(t, "DRGOGTAB", "DrganiaOTabela3");
    t.position = {reportValue("<TEH>", "Te", F::General)};
    const struct {
        const char *placeholder, *field;
    } axes[] = {{"A8HX", "AX8h"}, {"A8HY", "AY8h"}, {"A8HZ", "AZ8h"}, {"A8H", "A8h"}};
    for (const auto& a : axes) {
        const QString f = QLatin1String(a.field);
        t.position << triple(a.placeholder, f, QLatin1Char('U') + f, QLatin1Char('K') + f);
    }
    // The short exposure is listed apart because its uncertainty field UamAX does not follow the
    // U-prefix rule of the loop.
    t.position << triple("A30H", QStringLiteral("AMax"), QStringLiteral("UamAX"), QStringLiteral("KAMax"));
    t.rows[QStringLiteral("DRGOGWYNIKI")] = {reportValue("<CZYNNOSCH>", "OpisCzynnosci", F::Text),
                                             reportValue("<LOKALIZACJA>", "Loklaizacja", F::Text),
                                             reportValue("<CZASZH>", "CzasEksp", F::Stored),
                                             reportValue("<AXI>", "Ax", F::Stored),
                                             reportValue("<AYI>", "Ay", F::Stored),
                                             reportValue("<AZI>", "Az", F::Stored),
                                             reportValue("<AX>", "AxSr", F::Value),
                                             reportValue("<AY>", "AySr", F::Value),
                                             reportValue("<AZ>", "AzSr", F::Value),
                                             reportValue("<UAX>", "UdzAx", F::Value),
                                             reportValue("<UAY>", "UdzAy", F::Value),
                                             reportValue("<UAZ>", "UdzAz", F::Value)};
    return t;
}

// Slot 1 is A(8) and slot 2 the short exposure. For slot 2 the uncertainty tag uses the same name
// as the value and multiple tags, giving <NIEPEWNOSCA30OCENADO>.
AssessmentRows wholeBodyAssessment()
{
    AssessmentRows a;
    a.tableFragment = QStringLiteral("OCENATABWYDO.rtf");
    a.listFragment = QStringLiteral("OCENATABLICADO.rtf");
    slot(a, 1, QStringLiteral("A8h"), QStringLiteral("UA8h"), QStringLiteral("KA8h"),
         QStringLiteral("A8OCENADO"), QStringLiteral("A8AOCENADO"));
    slot(a, 2, QStringLiteral("AMax"), QStringLiteral("UamAX"), QStringLiteral("KAMax"),
         QStringLiteral("A30OCENADO"), QStringLiteral("A30OCENADO"));
    return a;
}

// The template's P tags read the first hand's Rp fields and its L tags read the second hand's Rl
// fields. A null exposure time writes kNull.
ReportTables handArmReportTables()
{
    ReportTables t;
    taskLayouts(t, "DRGMITAB", "DrganiaMTabela3");
    for (const char* hand : {"P", "L"}) {
        const QString h = QLatin1String(hand);
        const QString s = h == QLatin1String("P") ? QStringLiteral("Rp") : QStringLiteral("Rl");
        t.position << reportValue(QStringLiteral("<TER%1>").arg(h), QStringLiteral("Te") + s, F::General,
                                  kNull);
        // The placeholders are built as Latin-1 byte arrays and kept alive across the call,
        // because triple takes a const char*. For P this gives A8VP and A30VP, hence tags such as
        // <UA8VP>.
        const QByteArray a8 = (QStringLiteral("A8V") + h).toLatin1();
        const QByteArray a30 = (QStringLiteral("A30V") + h).toLatin1();
        t.position << triple(a8.constData(), QStringLiteral("A8h") + s, QStringLiteral("UA8h") + s,
                             QStringLiteral("KA8h") + s)
                   << triple(a30.constData(), QStringLiteral("A30m") + s, QStringLiteral("UA30m") + s,
                             QStringLiteral("KA30m") + s);
    }
    // Taking a reference creates the DRGMIWYNIKI entry in t, so all the appends below land in the
    // returned tables.
    QList<ReportValue>& rows = t.rows[QStringLiteral("DRGMIWYNIKI")];
    rows << reportValue("<CZYNNOSCH>", "OpisCzynnosci", F::Text)
         << reportValue("<CZASZH>", "CzasEksp", F::Stored)
         << reportValue("<LOKALIZACJAP>", "LoklaizacjaRp", F::Text, kNull)
         << reportValue("<LOKALIZACJAL>", "LokalizacjaRl", F::Text, kNull);
    for (const char* hand : {"P", "L"}) {
        const QString h = QLatin1String(hand);
        const QString s = h == QLatin1String("P") ? QStringLiteral("Rp") : QStringLiteral("Rl");
        // For axis X and hand P, <AXIRP> reads the typed AxRp with Stored, and <AXP> reads the
        // average AxSrRp with Value. Field names use the lower-case axis letter; tags use the
        // upper-case one.
        for (const char* axis : {"X", "Y", "Z"}) {
            const QString a = QLatin1String(axis);
            const QString field = QStringLiteral("A") + a.toLower() + s;
            rows << reportValue(QStringLiteral("<A%1IR%2>").arg(a, h), field, F::Stored)
                 << reportValue(QStringLiteral("<A%1%2>").arg(a, h),
                                QStringLiteral("A%1Sr%2").arg(a.toLower(), s), F::Value, kRowNull);
        }
        // Total value and share for each hand. Like the averages, they print kRowNull when null.
        rows << reportValue(QStringLiteral("<AV%1>").arg(h), QStringLiteral("Av") + s, F::Value, kRowNull)
             << reportValue(QStringLiteral("<UAV%1>").arg(h), QStringLiteral("UdzAv") + s, F::Value,
                            kRowNull);
    }
    return t;
}

// The counter n runs from 1 to 4 across both hands, in the order first hand A(8), A(30min), then
// second hand A(8), A(30min).
AssessmentRows handArmAssessment()
{
    AssessmentRows a;
    a.tableFragment = QStringLiteral("OCENATABWYDM.rtf");
    a.listFragment = QStringLiteral("OCENATABLICADM.rtf");
    // 1 and 2: the first hand; 3 and 4 (names ending in B): the second.
    const struct {
        const char* hand;
        const char* ending;
    } hands[] = {{"Rp", ""}, {"Rl", "B"}};
    int n = 0;
    for (const auto& h : hands) {
        const QString s = QLatin1String(h.hand);
        // e is OCENADM for the first hand and OCENADMB for the second, so the tags read
        // <WSKAZNIKA8OCENADM> and <WSKAZNIKA8OCENADMB>.
        const QString e = QStringLiteral("OCENADM") + QLatin1String(h.ending);
        slot(a, ++n, QStringLiteral("A8h") + s, QStringLiteral("UA8h") + s, QStringLiteral("KA8h") + s,
             QStringLiteral("A8") + e, QStringLiteral("A8A") + e);
        slot(a, ++n, QStringLiteral("A30m") + s, QStringLiteral("UA30m") + s, QStringLiteral("KA30m") + s,
             QStringLiteral("A30") + e, QStringLiteral("A30") + e);
    }
    return a;
}

} // namespace tvx::measure::vibration
