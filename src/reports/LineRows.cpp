/*
 * Shows the rows of a detail table one position at a time while reading them once per scope line.
 * Each real read of the query ends in rowsReset, which makes keepFetched copy all rows and group
 * their indices by the string value of `field_`. An after-scroll hook on the positions, and each
 * new read, call showPosition. showPosition removes every visible row and reinserts the cached
 * rows of the current position. The narrowing_ flag keeps the rowsReset that showPosition emits
 * itself from copying the cache again.
 */
#include "reports/LineRows.h"

#include "platform/data/DatabaseError.h"

namespace tvx::reports {

LineRows::LineRows(data::Connection& connection, const QString& sql, data::DataSet& positions, QString field,
                   QString positionField)
    : Query(connection, sql), positions_(positions), field_(std::move(field)),
      positionField_(std::move(positionField))
{
    // Every read of the rows ends in rowsReset; the narrowing's own does not count.
    connect(this, &DataSet::rowsReset, this, [this] {
        if (!narrowing_)
            keepFetched();
    });
    // The hook is removed in the destructor, so the positions never call a destroyed object.
    hook_ = positions_.addAfterScroll([this](data::DataSet&) { showPosition(); });
}

LineRows::~LineRows()
{
    positions_.removeHook(hook_);
}

void LineRows::keepFetched()
{
    fetched_.clear();
    byPosition_.clear();
    if (isOpen() && !isEmpty()) {
        const int key = fieldIndex(field_);
        if (key < 0)
            throw data::DatabaseError(QStringLiteral("Field '%1' not found").arg(field_));
        for (int r = 0; r < recordCount(); ++r) {
            fetched_.append({rowAt(r), rowId(r)});
            // Rows are grouped by the string form of the link value. Example: rows 0 and 2 have
            // field 7 and row 1 has field 9; this gives byPosition_ {"7": [0, 2], "9": [1]}.
            byPosition_[fetched_.last().values.value(key).toString()].append(r);
        }
    }
    showPosition();
}

void LineRows::showPosition()
{
    if (!isOpen())
        return;
    narrowing_ = true;
    struct Done {
        bool& flag;
        // The flag is reset even when removeRow or insertRow throws.
        ~Done() { flag = false; }
    } done{narrowing_};
    // Removing from the end keeps the remaining indices valid.
    for (int r = recordCount() - 1; r >= 0; --r)
        removeRow(r);
    // A position being inserted, or one whose key is null, shows no rows.
    if (positions_.isOpen() && !positions_.isEmpty() && positions_.state() != State::Insert) {
        const QVariant position = positions_.field(positionField_).value();
        if (!position.isNull())
            for (const int r : byPosition_.value(position.toString()))
                insertRow(recordCount(), fetched_[r].values, fetched_[r].id);
    }
    setCurrent(isEmpty() ? -1 : 0);
    setBofEof(true, isEmpty());
    // This signal reaches the handler set in the constructor, which ignores it because narrowing_
    // is still true.
    Q_EMIT rowsReset();
    scrolled();
}

} // namespace tvx::reports
