/*
 * Provides the emergency lighting results grid, one row per zone. A point of the standard picked
 * in Norma fills the zone's required values, and an ellipsis in the mean column opens the points
 * of the current zone. The constructor installs a field-change hook on the results table, and the
 * destructor removes it. openPoints posts pending edits first and tells the session when points
 * changed. copyResults pastes zones from other rooms with their requirements but without points or
 * results.
 */
#include "EmergencyLightingResultsForm.h"

#include "EmergencyPointsForm.h"
#include "EmergencyRequirements.h"
#include "RoomCopyForm.h"
#include "measure/common/EllipsisDelegate.h"
#include "measure/common/PositionSession.h"
#include "measure/common/ResultsCopyForm.h"
#include "measure/common/ResultsDelegates.h"
#include "methods/Refusal.h"
#include "orders/PickListDelegate.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/ErrorHandling.h"

namespace tvx::measure::lighting {

namespace {

using Kind = ResultsColumn::Kind;

const QString kPointsPostFailed = QStringLiteral(
    "Błąd zapisu wprowadzonych dotychczas danych. Zakończ i zatwierdź wprowadzone dane a następnie naciśnij "
    "przycisk jeśli chcesz wprowadzić wyniki z badań.");
const QString kPointsNeedZone =
    QStringLiteral("Przed wprowadzeniem wyników z badań wypełnij wiersz tablei i zatwierdź rekord.");

QList<ResultsColumn> zoneColumns(int mode)
{
    // Mode 3 of OblNiepRozsz labels the uncertainty headers (-); any other mode labels them (±).
    const QString sign = mode == 3 ? QStringLiteral("(-)") : QStringLiteral("(±)");
    return {
        {{QStringLiteral("RodzajStrefy"), QStringLiteral("Opis strefy"), {}, 200}, Kind::Description},
        {{QStringLiteral("Norma"), QStringLiteral("Norma"), {}, 220}, Kind::Description},
        {{QStringLiteral("NormaEsr"), QStringLiteral("Norma Eśr [lx]"), {}, 80}, Kind::Input},
        {{QStringLiteral("NormaEmin"), QStringLiteral("Norma Emin [lx]"), {}, 80}, Kind::Input},
        {{QStringLiteral("NormaEmaxDoEmin"), QStringLiteral("Norma Emax/Emin"), {}, 80}, Kind::Input},
        {{QStringLiteral("SrednieE"), QStringLiteral("Eśr [lx]"), {}, 80}, Kind::Computed},
        {{QStringLiteral("UEsr"), QStringLiteral("U (Eśr) %1[lx]").arg(sign), {}, 0}, Kind::Computed},
        {{QStringLiteral("MinE"), QStringLiteral("Emin [lx]"), {}, 0}, Kind::Computed},
        {{QStringLiteral("UEmin"), QStringLiteral("U (Emin) %1[lx]").arg(sign), {}, 0}, Kind::Computed},
        {{QStringLiteral("StosunekE"), QStringLiteral("Emax/Emn"), {}, 0}, Kind::Computed},
        {{QStringLiteral("URown"), QStringLiteral("U (Emax/Emin) %1").arg(sign), {}, 0}, Kind::Computed},
        {{QStringLiteral("MaxE"), QStringLiteral("Emax [lx]"), {}, 0}, Kind::Computed},
    };
}

// An empty optional becomes a null QVariant, so the field is cleared rather than set to 0.
QVariant stored(const std::optional<double>& v)
{
    return v ? QVariant(*v) : QVariant();
}

} // namespace

// Returns false and leaves the row untouched when the text matches no point of the standard.
// Otherwise it enters edit mode if needed and overwrites all three required values, clearing any
// the point does not give.
bool fillRequirement(data::Table& zones, const QString& norma)
{
    const EmergencyRequirement* r = emergencyRequirement(norma);
    if (!r)
        return false;
    if (!zones.isEditing())
        zones.edit();
    zones.field(QStringLiteral("NormaEsr")).setValue(stored(r->mean));
    zones.field(QStringLiteral("NormaEmin")).setValue(stored(r->minimum));
    zones.field(QStringLiteral("NormaEmaxDoEmin")).setValue(stored(r->ratio));
    return true;
}

EmergencyLightingResultsForm::EmergencyLightingResultsForm(PositionSession& session, QWidget* parent)
    : ResultsForm(session, QStringLiteral("Oświetlenie ewakuacyjne - wyniki badań"),
                  zoneColumns(session.method().OblNiepRozsz), QStringLiteral("OswEwakuacyjne.pdf"), parent)
{
    setObjectName(QStringLiteral("TForm87"));
    QStringList points;
    for (const EmergencyRequirement& r : emergencyRequirements())
        points << r.text;
    // The pick list offers the text of every requirement, in the order emergencyRequirements lists
    // them.
    grid()->setItemDelegateForColumn(Norma, new orders::PickListDelegate(points, grid()));
    grid()->setItemDelegateForColumn(SrednieE, new EllipsisDelegate([this] { openPoints(); }, grid()));
    for (int column : {int(NormaEsr), int(NormaEmin), int(NormaEmaxDoEmin)})
        grid()->setItemDelegateForColumn(column, new DecimalDelegate(grid()));
    // Only while this form is open does a change of Norma fill the required values.
    fillHook_ = results().addFieldChange([](data::Table& zones, const QString& field) {
        // Field names are compared case-insensitively. A Norma text matching no point fills
        // nothing and keeps the old values.
        if (field.compare(QStringLiteral("Norma"), Qt::CaseInsensitive) == 0)
            fillRequirement(zones, zones.field(QStringLiteral("Norma")).asString());
    });
}

EmergencyLightingResultsForm::~EmergencyLightingResultsForm()
{
    // Without this removal, Norma changes made after the form closes would go on refilling the
    // required values.
    results().removeHook(fillHook_);
}

void EmergencyLightingResultsForm::openPoints()
{
    // Runs inside widgets::guarded, which receives the refusals thrown below.
    widgets::guarded([this] {
        FormattedTable& zones = results();
        if (zones.isEditing()) {
            try {
                // Points belong to a saved zone, so an unsaved edit is posted first. Any posting
                // failure is turned into the one refusal that asks the user to finish and save.
                zones.post();
            } catch (const std::exception&) {
                throw methods::Refusal(kPointsPostFailed);
            }
        }
        // An empty table, or a row still being inserted, has no saved zone to hang points on.
        if (zones.isEmpty() || zones.state() == data::DataSet::State::Insert)
            throw methods::Refusal(kPointsNeedZone);
        EmergencyPointsForm points(zones, this);
        points.exec();
        // Only changed points are reported to the session, so merely viewing them leaves it
        // untouched.
        if (points.changed())
            session().inputsChanged();
    });
}

void EmergencyLightingResultsForm::copyResults()
{
    ResultsCopyRule rule;
    rule.caption = QStringLiteral("Kopiuj wyniki dla oświetlenia ewakuacyjnego.");
    rule.objectName = QStringLiteral("TForm88");
    // The rooms of every client: a laboratory measures the same rooms for several clients.
    rule.allClients = true;
    rule.positionColumns = roomCopyColumns(true);
    rule.shownColumns = {{QStringLiteral("RodzajStrefy"), QStringLiteral("Opis strefy"), {}, 260},
                         {QStringLiteral("Norma"), QStringLiteral("Norma"), {}, 360}};
    rule.paste = [](const DomainDescription&, const QHash<QString, QList<FieldValues>>& rows) {
        // The zone and its requirement: a value of the source where it has one,
        // else what its point of the standard gives. No points, no results.
        QList<FieldValues> zones;
        for (const FieldValues& source : rows.value(QStringLiteral("OSWEWWYNIKI"))) {
            FieldValues zone{{QStringLiteral("RodzajStrefy"), source.value(QStringLiteral("RodzajStrefy"))},
                             {QStringLiteral("Norma"), source.value(QStringLiteral("Norma"))}};
            // The requirement is looked up from the source's Norma text. A text that matches no
            // point contributes no standard values.
            const EmergencyRequirement* r = emergencyRequirement(source.value(QStringLiteral("Norma")).toString());
            const std::pair<const char*, std::optional<double>> values[] = {
                {"NormaEsr", r ? r->mean : std::nullopt},
                {"NormaEmin", r ? r->minimum : std::nullopt},
                {"NormaEmaxDoEmin", r ? r->ratio : std::nullopt}};
            for (const auto& [field, fromPoint] : values) {
                // A non-null source value is kept, even if it differs from the standard; only a
                // null falls back. For example, a null source NormaEsr with a point mean of 1
                // gives 1.
                const QVariant own = source.value(QLatin1String(field));
                zone.insert(QLatin1String(field), own.isNull() ? stored(fromPoint) : own);
            }
            zones << zone;
        }
        // Only OSWEWWYNIKI rows are returned, and each carries only the zone, its Norma and the
        // three requirements, so no points or computed values are copied.
        return QHash<QString, QList<FieldValues>>{{QStringLiteral("OSWEWWYNIKI"), zones}};
    };
    ResultsCopyForm copy(session(), rule, this);
    copy.exec();
}

} // namespace tvx::measure::lighting
