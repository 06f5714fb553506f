/*
 * Copies a zone's four requirement fields between rows of the zones table. The values are read by
 * row index with valueAt, so the cursor does not move while reading, and are then set on the
 * current or last row after putting that row in edit. recNo() is one-based, while the row indexes
 * are zero-based.
 */
#include "RequirementRows.h"

#include "platform/data/Table.h"

#include <QVariantMap>

namespace tvx::measure::lighting {

namespace {

const char* const kRequirement[] = {"NormaTyt", "Okreslenie", "NormaE", "NormaU"};

QVariantMap requirementAt(const data::Table& zones, int row)
{
    QVariantMap out;
    for (const char* f : kRequirement)
        out.insert(QLatin1String(f), zones.valueAt(row, zones.fieldIndex(QLatin1String(f))));
    return out;
}

void write(data::Table& zones, const QVariantMap& requirement)
{
    // A row already in edit keeps its pending changes.
    if (!zones.isEditing())
        zones.edit();
    for (auto it = requirement.cbegin(); it != requirement.cend(); ++it)
        zones.field(it.key()).setValue(it.value());
}

} // namespace

bool copyRequirementFromAbove(data::Table& zones)
{
    if (zones.state() == data::DataSet::State::Insert) {
        // The new row has no key yet: the last row with one is the last stored row.
        const int key = zones.fieldIndex(QStringLiteral("NumerRec"));
        for (int r = zones.recordCount() - 1; r >= 0; --r) {
            if (!zones.valueAt(r, key).isNull()) {
                write(zones, requirementAt(zones, r));
                return true;
            }
        }
        return false;
    }
    const int row = zones.recNo() - 1;
    // Row 0 has nothing above it, so recNo 1 gives row 0 and returns false.
    if (zones.isEmpty() || row < 1)
        return false;
    write(zones, requirementAt(zones, row - 1));
    return true;
}

bool copyRequirementFromBelow(data::Table& zones)
{
    if (zones.isEmpty() || zones.state() == data::DataSet::State::Insert)
        return false;
    const int row = zones.recNo() - 1;
    if (row + 1 >= zones.recordCount())
        return false;
    write(zones, requirementAt(zones, row + 1));
    return true;
}

bool copyRequirementToLast(data::Table& zones)
{
    if (zones.isEmpty() || zones.state() == data::DataSet::State::Insert)
        return false;
    const QVariantMap requirement = requirementAt(zones, zones.recNo() - 1);
    // The current row's edits are posted before last() moves the cursor.
    if (zones.isEditing())
        zones.post();
    zones.last();
    write(zones, requirement);
    return true;
}

} // namespace tvx::measure::lighting
