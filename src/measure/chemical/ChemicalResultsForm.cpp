/*
 * Turns a ChemicalResultsLayout into a results form on top of ResultsForm: its grids, a row of
 * flow and sampling-time inputs under each grid that needs one, the reference-condition inputs
 * under the last grid, the exposure-time line and one line per result. personalResultsLayout
 * supplies the personal-sampling layout, and the one-argument constructor uses it. After the
 * widgets exist, the position data set's signals drive followChoices, which keeps the temperature
 * and pressure edits in step with the conversion choice. copyResults calls the copy rule taken
 * from the layout each time the user copies.
 */
#include "ChemicalResultsForm.h"

#include "ChemicalDomain.h"
#include "ChemicalPersonalCalculator.h"
#include "measure/common/DomainDescriptor.h"
#include "measure/common/PositionSession.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbRadioGroup.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tvx::measure::chemical {

namespace {

using Kind = ResultsColumn::Kind;

// Builds the columns shared by both personal grids. The mass and concentration field names are
// passed in so each grid binds its own fields: "MoC"/"XC" for the NDS grid and "MoCh"/"XCh" for
// the short-term grid.
QList<ResultsColumn> sampleColumns(const char* mass, const char* concentration, bool withUncertainty)
{
    // The sampling time and the mass take digits, spaces, ',' and ';' only.
    QList<ResultsColumn> c{
        {{QStringLiteral("OpisCzynnosci"), QStringLiteral("Opis czynności zawodowej"), {}, 240}, Kind::Description},
        {{QStringLiteral("NrProbki"), QStringLiteral("Nr próbki powietrza"), {}, 120}, Kind::Input},
        {{QStringLiteral("CzasPobierania"), QStringLiteral("Czas pob. Ti [min]"), {}, 110}, Kind::ValueList},
        {{QLatin1String(mass), QStringLiteral("Zawartość związku w próbce [mg]"), {}, 190}, Kind::ValueList},
        {{QLatin1String(concentration), QStringLiteral("Stężenie Xi [mg/m3]"), {}, 130}, Kind::Computed}};
    // Only the short-term grid asks for this, so it has six columns and the NDS grid five.
    if (withUncertainty)
        c << ResultsColumn{{QStringLiteral("UXCh"), QStringLiteral("Niepewność U(Xi) [mg/m3]"), {}, 160}, Kind::Computed};
    return c;
}

} // namespace

// The grid's title fills %1, so each grid's delete question names the table the row is removed
// from.
QString chemicalRowDeleteQuestion(const QString& grid)
{
    return QStringLiteral("Czy na pewno chcesz usunąć wiersz z tabeli \"%1\" i wszystkie związane z nim wyniki z badań.")
        .arg(grid);
}

// Grid order carries meaning for the constructor: index 0 gets the sampling-time choice and the
// last index gets the reference conditions.
ChemicalResultsLayout personalResultsLayout()
{
    ChemicalResultsLayout l;
    l.objectName = QStringLiteral("TForm58");
    l.methodPhrase = QStringLiteral("pobieranie próbek powietrza metodą dozymetrii indywidualnej");
    l.helpFile = QStringLiteral("ChemiaDi.pdf");
    const QString nds = ndsGridTitle();
    const QString ndsCh = shortTermGridTitle();
    // The NDS grid comes first and the short-term grid second. Each question is built from the
    // same title as its grid, so the two always match.
    l.grids = {{QLatin1String(kNdsTable), nds, sampleColumns("MoC", "XC", false), chemicalRowDeleteQuestion(nds)},
               {QLatin1String(kShortTermTable), ndsCh, sampleColumns("MoCh", "XCh", true),
                chemicalRowDeleteQuestion(ndsCh)}};
    // Flows are matched to grids by index: PrzeplywC sits under the NDS grid and PrzeplywCh under
    // the short-term grid.
    l.flows = {QStringLiteral("PrzeplywC"), QStringLiteral("PrzeplywCh")};
    l.samplingTimeChoice = true;
    l.referenceConditions = true;
    l.timeCaption = QStringLiteral("Czas pobierania Tp=");
    l.timeField = QStringLiteral("TeC");
    // Each line names a value field with its uncertainty ("U…") and multiple ("K…") fields. The
    // two "Cw (15)=" lines show CwChP and CwChD.
    l.lines = {{QStringLiteral("Wskaźnik narażenia Cw= "), QStringLiteral("Cw"), QStringLiteral("UCw"), QStringLiteral("KCw")},
               {QStringLiteral("Cw (15)="), QStringLiteral("CwChP"), QStringLiteral("UCwChP"), QStringLiteral("KCwChP")},
               {QStringLiteral("Cw (15)="), QStringLiteral("CwChD"), QStringLiteral("UCwChD"), QStringLiteral("KCwChD")}};
    // Only the function is stored here; copyResults calls it, so the rule is produced anew on
    // every copy.
    l.copyRule = chemicalCopyRule;
    return l;
}

ChemicalResultsForm::ChemicalResultsForm(PositionSession& session, QWidget* parent)
    : ChemicalResultsForm(session, personalResultsLayout(), parent)
{
}

ChemicalResultsForm::ChemicalResultsForm(PositionSession& session, const ChemicalResultsLayout& layout,
                                         QWidget* parent)
    : ResultsForm(session, chemicalTitle(session, layout.methodPhrase, QStringLiteral("wyniki badań")), layout.grids,
                  layout.helpFile, parent),
      copyRule_(layout.copyRule)
{
    // The position data set is the one the conversion choice and the field edits bind to, and
    // whose signals are connected below.
    setObjectName(layout.objectName);
    data::DataSet& position = session.positions();

    // Grid g gets a row below it only when it has a flow, or when it is grid 0 and the layout asks
    // for the sampling-time choice. QStringList::value returns an empty string past the end, so a
    // flows list shorter than grids means "no flow" for the remaining grids.
    for (int g = 0; g < layout.grids.size(); ++g) {
        const QString flow = layout.flows.value(g);
        if (flow.isEmpty() && !(g == 0 && layout.samplingTimeChoice))
            continue;
        auto* below = new QHBoxLayout;
        if (!flow.isEmpty())
            addEdit(below, QStringLiteral("Przepływ powietrza "), flow, QStringLiteral("[dm3/min]"));
        if (g == 0 && layout.samplingTimeChoice)
            addSamplingTimeChoice(below, 90);
        below->addStretch(1);
        gridArea(g)->addLayout(below);
    }

    // The conversion choice with temperature and pressure goes into the area of the last grid,
    // below any flow row already added there.
    if (layout.referenceConditions) {
        auto* common = new QHBoxLayout;
        conversion_ = new widgets::DbRadioGroup(QStringLiteral(
            "Przeliczaj pobraną objętość powietrza na objętość w warunkach umownych 20 st.C i 1013hPa"));
        conversion_->setObjectName(QStringLiteral("PrzeliczajNaNorm"));
        // "Tak" is item 0 and stores true; followChoices relies on index 0 meaning "convert".
        conversion_->setItems({QStringLiteral("Tak"), QStringLiteral("Nie")}, {true, false});
        conversion_->setColumns(2);
        conversion_->bind(&position, QStringLiteral("PrzeliczajNaNorm"));
        common->addWidget(conversion_);
        addEdit(common, QStringLiteral("Temperatura w miejscu pobierania"), QStringLiteral("Temp"), QStringLiteral("st. C"));
        addEdit(common, QStringLiteral("Ciśnienie w miejscu pobierania"), QStringLiteral("Cisn"), QStringLiteral("hPa"));
        common->addStretch(1);
        gridArea(int(layout.grids.size()) - 1)->addLayout(common);
    }

    // Decimals 0 for the exposure time. Every result line uses mg/m3 with the same widths, so the
    // lines line up.
    addFieldLine(layout.timeCaption, layout.timeField, QStringLiteral("min"), 0);
    for (const ChemicalResultLine& line : layout.lines)
        addResultLine({line.caption, line.value, line.uncertainty, line.multiple, QStringLiteral("mg/m3"), 160, 140});

    // Both signals re-run followChoices, so moving to another position or changing
    // PrzeliczajNaNorm updates the edits. The direct call sets their state before the first signal
    // arrives.
    connect(&position, &data::DataSet::currentChanged, this, &ChemicalResultsForm::followChoices);
    connect(&position, &data::DataSet::fieldChanged, this, &ChemicalResultsForm::followChoices);
    followChoices();
}

widgets::DbEdit* ChemicalResultsForm::addEdit(QLayout* row, const QString& caption, const QString& field,
                                              const QString& unit)
{
    // Every edit in this form is given the same width of 90.
    return addPositionEdit(row, caption, field, unit, 90);
}

void ChemicalResultsForm::followChoices()
{
    // Temperature and pressure count only when the volume is converted.
    const bool converted = conversion_ && conversion_->itemIndex() == 0;
    // conversion_ stays null when the layout has no reference conditions, so converted is false.
    // field may find no widget, which is why each lookup is checked before it is enabled or
    // disabled.
    for (const char* f : {"Temp", "Cisn"})
        if (QWidget* e = field(QLatin1String(f)))
            e->setEnabled(converted);
}

void ChemicalResultsForm::copyResults()
{
    // copyRule_ must hold a callable, because calling an empty std::function throws
    // std::bad_function_call. exec shows the copy form modally and returns when the user closes
    // it.
    ResultsCopyForm copy(session(), copyRule_(), this);
    copy.exec();
}

} // namespace tvx::measure::chemical
