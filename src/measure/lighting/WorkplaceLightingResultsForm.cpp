/*
 * Sets up the workplace-lighting results form: a zone grid whose uncertainty titles follow the
 * method's expanded-uncertainty mode, editors for the kind of lighting, the two requirement
 * numbers and the requirement text, and a menu that copies a requirement between zones. The
 * ellipsis in the requirement columns runs pickRequirement against the lighting requirements list.
 * copyResults opens the shared results-copy dialog with a rule that lists rooms of every client
 * and pastes only the zones' typed fields into OSWWYNIKI.
 */
#include "WorkplaceLightingResultsForm.h"

#include "RequirementRows.h"
#include "RoomCopyForm.h"
#include "db/DatabaseModule.h"
#include "measure/common/EllipsisDelegate.h"
#include "measure/common/FormTools.h"
#include "measure/common/PositionSession.h"
#include "measure/common/ResultsCopyForm.h"
#include "measure/common/ResultsDelegates.h"
#include "methods/ReferencePickers.h"
#include "orders/PickListDelegate.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/ErrorHandling.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

namespace tvx::measure::lighting {

namespace {

using Kind = ResultsColumn::Kind;

// The first seven entries must stay in the order of the Column enum, whose values serve as grid
// column indices for the delegates; the four computed columns follow at 7 to 10.
QList<ResultsColumn> zoneColumns(int mode)
{
    // One-sided expanded uncertainties (mode 3) are titled "(-)".
    const QString sign = mode == 3 ? QStringLiteral("(-)") : QStringLiteral("(±)");
    return {
        {{QStringLiteral("Strefa"), QStringLiteral("Opis obszaru zadania, czynności"), {}, 220}, Kind::Description},
        {{QStringLiteral("RodzajOsw"), QStringLiteral("Rodzaj oświetlenia"), {}, 90}, Kind::Input},
        {{QStringLiteral("Natezenie"), QStringLiteral("Wyniki badań Ei [lx]"), {}, 160}, Kind::ValueList},
        {{QStringLiteral("NormaTyt"), QStringLiteral("Norma"), {}, 160}, Kind::Description},
        {{QStringLiteral("Okreslenie"), QStringLiteral("Punkt normy"), {}, 160}, Kind::Description},
        {{QStringLiteral("NormaE"), QStringLiteral("Norma Em [lx]"), {}, 80}, Kind::Input},
        {{QStringLiteral("NormaU"), QStringLiteral("Norma Uo"), {}, 70}, Kind::Input},
        {{QStringLiteral("SrednieE"), QStringLiteral("Wynik Eśr [lx]"), {}, 0}, Kind::Computed},
        {{QStringLiteral("USrednie"), QStringLiteral("Niep. Eśr %1[lx]").arg(sign), {}, 0}, Kind::Computed},
        {{QStringLiteral("Rownomiernosc"), QStringLiteral("Wynik Uo"), {}, 0}, Kind::Computed},
        {{QStringLiteral("URownomiernosc"), QStringLiteral("Niep. Uo %1").arg(sign), {}, 0}, Kind::Computed},
    };
}

} // namespace

// The mode is read from the session's method once, when the form is built, so the titles follow
// the method in force at that moment.
WorkplaceLightingResultsForm::WorkplaceLightingResultsForm(PositionSession& session, QWidget* parent)
    : ResultsForm(session, QStringLiteral("Oświetlenie miejsc pracy - wyniki badań"),
                  zoneColumns(session.method().OblNiepRozsz), QStringLiteral("Oswietlenie.pdf"), parent)
{
    setObjectName(QStringLiteral("TForm48"));
    grid()->setItemDelegateForColumn(RodzajOsw,
                                     new orders::PickListDelegate({QStringLiteral("ogólne"), QStringLiteral("miejscowe"),
                                                                   QStringLiteral("złożone")},
                                                                  grid()));
    // NormaE and NormaU get decimal editors; NormaTyt and Okreslenie get an ellipsis that opens
    // the requirement picker.
    for (int column : {int(NormaE), int(NormaU)})
        grid()->setItemDelegateForColumn(column, new DecimalDelegate(grid()));
    for (int column : {int(NormaTyt), int(Okreslenie)})
        grid()->setItemDelegateForColumn(column, new EllipsisDelegate([this] { pickRequirement(); }, grid()));

    requirementMenu_ = toolButton(QStringLiteral("Kopiuj normę i punkt normy"), QStringLiteral("Kopiuj normę i punkt normy"),
                                  QStringLiteral("copyRequirement"));
    auto* menu = new QMenu(requirementMenu_);
    // Each entry captures a plain function pointer and calls it on results() only when triggered,
    // inside guarded, so it acts on the zone current at that moment.
    const auto action = [this, menu](const QString& text, bool (*copy)(data::Table&)) {
        menu->addAction(text, this, [this, copy] { widgets::guarded([this, copy] { copy(results()); }); });
    };
    action(QStringLiteral("Kopiuj nornę i punkt z poprzedniego wiersza (z wiersza powyżej)"), copyRequirementFromAbove);
    action(QStringLiteral("Kopiuj normę i punkt z następnego wiersza (z wiersza poniżej)"), copyRequirementFromBelow);
    action(QStringLiteral("Kopiuj normę i punkt do ostatniego wiersza z bierzącego"), copyRequirementToLast);
    requirementMenu_->setMenu(menu);
    // InstantPopup opens the menu on the button's first click.
    requirementMenu_->setPopupMode(QToolButton::InstantPopup);
    auto* bar = new QHBoxLayout;
    bar->addWidget(requirementMenu_);
    bar->addStretch(1);
    resultsPanel()->addLayout(bar);
}

void WorkplaceLightingResultsForm::pickRequirement()
{
    widgets::guarded([this] {
        const std::optional<methods::LightingChoice> choice =
            methods::pickLightingRequirement(session().database().connection(), this);
        // Closing the picker without a choice leaves the zones untouched.
        if (!choice)
            return;
        FormattedTable& zones = results();
        // A zone is appended only to an empty table not already being edited; otherwise the choice
        // overwrites the current zone.
        if (zones.isEmpty() && !zones.isEditing())
            zones.append();
        methods::applyLightingChoice(zones, *choice);
    });
}

void WorkplaceLightingResultsForm::copyResults()
{
    ResultsCopyRule rule;
    rule.caption = QStringLiteral("Kopiuj wyniki dla oświetlenia miejsc pracy.");
    rule.objectName = QStringLiteral("TForm50");
    // The rooms of every client: a laboratory measures the same rooms for several clients.
    rule.allClients = true;
    rule.positionColumns = roomCopyColumns(false);
    rule.shownColumns = {{QStringLiteral("Strefa"), QStringLiteral("Opis strefy, zadania, czynności"), {}, 220},
                         {QStringLiteral("RodzajOsw"), QStringLiteral("Rodzaj oświetlenia"), {}, 90},
                         {QStringLiteral("NormaTyt"), QStringLiteral("Norma"), {}, 150},
                         {QStringLiteral("Okreslenie"), QStringLiteral("Punkt normy"), {}, 150},
                         {QStringLiteral("NormaE"), QStringLiteral("Norma Em [lx]"), {}, 80},
                         {QStringLiteral("NormaU"), QStringLiteral("Norma Uo"), {}, 70},
                         {QStringLiteral("SrednieE"), QStringLiteral("Wynik Eśr [lx]"), {}, 80},
                         {QStringLiteral("Rownomiernosc"), QStringLiteral("Wynik Uo"), {}, 70}};
    // The domain description is ignored and only OSWWYNIKI rows are read; the returned hash holds
    // that single table, so no other table of the source is pasted.
    rule.paste = [](const DomainDescription&, const QHash<QString, QList<FieldValues>>& rows) {
        // The zones and their requirements; the computed fields stay empty until "Oblicz".
        QList<FieldValues> zones;
        for (const FieldValues& source : rows.value(QStringLiteral("OSWWYNIKI"))) {
            FieldValues zone;
            // A field absent from a source row is inserted as an empty QVariant, since
            // QHash::value returns a default-constructed value.
            for (const char* f : {"Strefa", "RodzajOsw", "Natezenie", "NormaTyt", "Okreslenie", "NormaE", "NormaU"})
                zone.insert(QLatin1String(f), source.value(QLatin1String(f)));
            zones << zone;
        }
        return QHash<QString, QList<FieldValues>>{{QStringLiteral("OSWWYNIKI"), zones}};
    };
    // The dialog runs modally on this stack frame; its paste is what applies the rule above.
    ResultsCopyForm copy(session(), rule, this);
    copy.exec();
}

} // namespace tvx::measure::lighting
