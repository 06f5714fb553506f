/*
 * Builds the results window of a vibration position on top of ResultsForm. Everything is chosen by
 * the session's domain code: the caption, the grids of task columns, a PDF name, the object name
 * and the panel of exposure lines below the grids. Hand-arm positions get two grids on the same
 * DRGMIWYNIKI rows, which differ only in the hand suffix of their fields; whole-body positions get
 * one grid. copyResults opens ResultsCopyForm with the rule from vibrationCopyRule. That rule's
 * paste function takes the typed fields of the chosen source's task rows and returns them as rows
 * of the target table.
 */
#include "VibrationResultsForm.h"

#include "measure/common/DomainDescriptor.h"
#include "measure/common/PositionSession.h"
#include "measure/common/ResultsCopyForm.h"
#include "platform/system/Formats.h"
#include "platform/widgets/DbEdit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tvx::measure::vibration {

namespace {

using Kind = ResultsColumn::Kind;

// The row table shared by both hand-arm grids, and the paste target of hand-arm copies.
const QString kHandArmRows = QStringLiteral("DRGMIWYNIKI");

// Only "DM" is hand-arm. Any other code takes the whole-body branches here, in the constructor and
// in vibrationCopyRule.
bool isHandArm(const PositionSession& session)
{
    return session.domain().code == QLatin1String("DM");
}

// Computed columns give no width and pass 0 through. The third member of the column definition is
// left empty.
ResultsColumn column(const QString& field, const char* title, Kind kind, int width = 0)
{
    return {{field, QString::fromUtf8(title), {}, width}, kind};
}

// Description columns hold text, ValueList columns the typed readings, and Computed columns the
// values derived from them. The field names match the DRGOGWYNIKI entries used by the report and
// the protocol.
QList<ResultsColumn> wholeBodyColumns()
{
    return {column(QStringLiteral("OpisCzynnosci"), "Opis czynności zawodowej", Kind::Description, 200),
            column(QStringLiteral("Loklaizacja"), "Lokalizacja przetworników", Kind::Description, 150),
            column(QStringLiteral("CzasEksp"), "Czas Ti [min]", Kind::ValueList, 80),
            column(QStringLiteral("Ax"), "a w,x,j [m/s2]", Kind::ValueList, 110),
            column(QStringLiteral("Ay"), "a w,y,j [m/s2]", Kind::ValueList, 110),
            column(QStringLiteral("Az"), "a w,z,j [m/s2]", Kind::ValueList, 110),
            column(QStringLiteral("AxSr"), "a w,x [m/s2]", Kind::Computed),
            column(QStringLiteral("AySr"), "a w,y [m/s2]", Kind::Computed),
            column(QStringLiteral("AzSr"), "a w,z [m/s2]", Kind::Computed),
            column(QStringLiteral("UdzAx"), "Udział Ax,i(8) [m/s2]", Kind::Computed),
            column(QStringLiteral("UdzAy"), "Udział Ay,i(8) [m/s2]", Kind::Computed),
            column(QStringLiteral("UdzAz"), "Udział Az,i(8) [m/s2]", Kind::Computed)};
}

// Same shape as the whole-body grid, with two differences: the location field is passed in, and
// the last two computed columns are the hand's total a hv and its share of the daily exposure.
QList<ResultsColumn> handColumns(const QString& hand, const QString& location)
{
    return {column(QStringLiteral("OpisCzynnosci"), "Opis czynności zawodowej", Kind::Description, 200),
            column(location, "Lokalizacja przetworników", Kind::Description, 150),
            column(QStringLiteral("CzasEksp"), "Czas Ti [min]", Kind::ValueList, 80),
            column(QStringLiteral("Ax") + hand, "a w,x,j [m/s2]", Kind::ValueList, 110),
            column(QStringLiteral("Ay") + hand, "a w,y,j [m/s2]", Kind::ValueList, 110),
            column(QStringLiteral("Az") + hand, "a w,z,j [m/s2]", Kind::ValueList, 110),
            column(QStringLiteral("AxSr") + hand, "a w,x [m/s2]", Kind::Computed),
            column(QStringLiteral("AySr") + hand, "a w,y [m/s2]", Kind::Computed),
            column(QStringLiteral("AzSr") + hand, "a w,z [m/s2]", Kind::Computed),
            column(QStringLiteral("Av") + hand, "a hv,i [m/s2]", Kind::Computed),
            column(QStringLiteral("UdzAv") + hand, "Udział Ai(8) [m/s2]", Kind::Computed)};
}

// The whole-body grid passes an empty table name and title. Both hand-arm grids name the same
// table and tell the hands apart only by field suffix and title.
QList<ResultsGrid> grids(const PositionSession& session)
{
    if (!isHandArm(session))
        return {ResultsGrid{QString(), QString(), wholeBodyColumns()}};
    return {
        ResultsGrid{
            kHandArmRows,
            QStringLiteral("Ręka pierwsza (prawa lub lewa, podać w opisie lokalizacji przetworników)"),
            handColumns(QStringLiteral("Rp"), QStringLiteral("LoklaizacjaRp"))},
        ResultsGrid{kHandArmRows,
                    QStringLiteral("Ręka druga (lewa lub prawa, podać w opisie lokalizacji przetworników)"),
                    handColumns(QStringLiteral("Rl"), QStringLiteral("LokalizacjaRl"))}};
}

QString caption(const PositionSession& session)
{
    return isHandArm(session) ? QStringLiteral("Drgania miejscowe - wyniki badań")
                              : QStringLiteral("Drgania ogólne - wyniki badań");
}

} // namespace

// caption and grids are computed from the session alone, before the base class exists. The PDF
// name is also chosen by domain.
VibrationResultsForm::VibrationResultsForm(PositionSession& session, QWidget* parent)
    : ResultsForm(session, caption(session), grids(session),
                  isHandArm(session) ? QStringLiteral("DrgMi.pdf") : QStringLiteral("DrgOg.pdf"), parent)
{
    setObjectName(isHandArm(session) ? QStringLiteral("TForm42") : QStringLiteral("TForm38"));
    if (isHandArm(session))
        addHandArmPanel();
    else
        addWholeBodyPanel();
}

// Every exposure line carries the unit m/s2. The field names are passed through unchanged to
// addResultLine.
void VibrationResultsForm::addExposureLine(const QString& caption, const QString& value, const QString& uncertainty,
                                           const QString& multiple)
{
    addResultLine({caption, value, uncertainty, multiple, QStringLiteral("m/s2")});
}

void VibrationResultsForm::addWholeBodyPanel()
{
    // For X the caption reads Dzienna ekspozycja Ax(8), with the fields AX8h, UAX8h and KAX8h. The
    // caption lowers the axis letter, but the field names keep it upper-case.
    for (const char* axis : {"X", "Y", "Z"}) {
        const QString a = QLatin1String(axis);
        addExposureLine(QStringLiteral("Dzienna ekspozycja A%1(8)").arg(a.toLower()),
                      QStringLiteral("A") + a + QStringLiteral("8h"),
                      QStringLiteral("UA") + a + QStringLiteral("8h"),
                      QStringLiteral("KA") + a + QStringLiteral("8h"));
    }
    addExposureLine(QStringLiteral("Dzienna ekspozycja A(8)"), QStringLiteral("A8h"), QStringLiteral("UA8h"),
                  QStringLiteral("KA8h"));
    addFieldLine(QStringLiteral("Czas ekspozycji T<sub>e</sub>"), QStringLiteral("Te"), QStringLiteral("min"));
    addExposureLine(QStringLiteral("Ekspozycja 30 min A(30min)"), QStringLiteral("AMax"),
                  QStringLiteral("UamAX"), QStringLiteral("KAMax"));
}

// Each hand gets a bold title label in resultsPanel, followed by its A(8), its short exposure and
// its exposure time, with Rp or Rl appended to every field.
void VibrationResultsForm::addHandArmPanel()
{
    const struct {
        const char* title;
        const char* hand;
    } hands[] = {{"Ręka pierwsza", "Rp"}, {"Ręka druga", "Rl"}};
    for (const auto& h : hands) {
        auto* title = new QLabel(QStringLiteral("<b>%1</b>").arg(QString::fromUtf8(h.title)));
        resultsPanel()->addWidget(title);
        const QString s = QLatin1String(h.hand);
        addExposureLine(QStringLiteral("Dzienna ekspozycja A(8)"), QStringLiteral("A8h") + s,
                      QStringLiteral("UA8h") + s, QStringLiteral("KA8h") + s);
        addExposureLine(QStringLiteral("Ekspozycja 30 min A(30min)"), QStringLiteral("A30m") + s,
                      QStringLiteral("UA30m") + s, QStringLiteral("KA30m") + s);
        addFieldLine(QStringLiteral("Czas ekspozycji T<sub>e</sub>"), QStringLiteral("Te") + s, QStringLiteral("min"));
    }
}

// A modal dialog created on the stack, so exec returns only when it closes. The rule is rebuilt
// from the current domain code each time.
void VibrationResultsForm::copyResults()
{
    ResultsCopyForm copy(session(), vibrationCopyRule(session().domain().code), this);
    copy.exec();
}

// shownColumns only display the candidate source's rows to choose from. copied lists the fields
// that paste takes, which are only typed ones: description, locations, duration and axis readings.
ResultsCopyRule vibrationCopyRule(const QString& code)
{
    const bool handArm = code == QLatin1String("DM");
    ResultsCopyRule rule;
    const QString column0 = QStringLiteral("Opis czynności zawodowej");
    const QString column1 = QStringLiteral("Lokalizacja przetworników");
    // The source's computed accelerations, shown with two decimals.
    const auto twoPlaces = [](const QVariant& v) {
        return v.isNull() ? QString() : formats::fixed(v.toDouble(), 2);
    };
    QStringList copied;
    QString target;
    if (handArm) {
        rule.caption = QStringLiteral("Kopiuj wyniki dla drgań miejscowych.");
        rule.objectName = QStringLiteral("TForm43");
        rule.shownColumns = {{QStringLiteral("OpisCzynnosci"), column0, {}, 240},
                             {QStringLiteral("LoklaizacjaRp"), column1, {}, 180},
                             {QStringLiteral("AvRp"), QStringLiteral("a hv,i [m/s2]"), twoPlaces, 100}};
        copied = {QStringLiteral("OpisCzynnosci"), QStringLiteral("LoklaizacjaRp"),
                  QStringLiteral("LokalizacjaRl"), QStringLiteral("CzasEksp"),
                  QStringLiteral("AxRp"),          QStringLiteral("AyRp"),
                  QStringLiteral("AzRp"),          QStringLiteral("AxRl"),
                  QStringLiteral("AyRl"),          QStringLiteral("AzRl")};
        target = kHandArmRows;
    } else {
        rule.caption = QStringLiteral("Kopiuj wyniki dla drgań ogólnych.");
        rule.objectName = QStringLiteral("TForm39");
        rule.shownColumns = {{QStringLiteral("OpisCzynnosci"), column0, {}, 240},
                             {QStringLiteral("Loklaizacja"), column1, {}, 180},
                             {QStringLiteral("AxSr"), QStringLiteral("a w,x [m/s2]"), twoPlaces, 90},
                             {QStringLiteral("AySr"), QStringLiteral("a w,y [m/s2]"), twoPlaces, 90},
                             {QStringLiteral("AzSr"), QStringLiteral("a w,z [m/s2]"), twoPlaces, 90}};
        copied = {QStringLiteral("OpisCzynnosci"),
                  QStringLiteral("Loklaizacja"),
                  QStringLiteral("CzasEksp"),
                  QStringLiteral("Ax"),
                  QStringLiteral("Ay"),
                  QStringLiteral("Az")};
        target = QStringLiteral("DRGOGWYNIKI");
    }
    // copied and target are captured by value, so the function stays valid after vibrationCopyRule
    // returns.
    rule.paste = [copied, target](const DomainDescription& source,
                                  const QHash<QString, QList<FieldValues>>& rows) {
        QList<FieldValues> tasks;
        // Only the rows of the source's first detail table are read, in their order there.
        for (const FieldValues& row : rows.value(source.details.value(0).table)) {
            FieldValues values;
            // Each pasted row holds just the copied fields, taken from the source row by name.
            for (const QString& field : copied)
                values.insert(field, row.value(field));
            tasks << values;
        }
        // The result has a single entry: the target table with all the tasks, for example
        // DRGOGWYNIKI for whole-body vibration.
        return QHash<QString, QList<FieldValues>>{{target, tasks}};
    };
    return rule;
}

} // namespace tvx::measure::vibration
