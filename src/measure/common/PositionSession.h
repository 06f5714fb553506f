#pragma once

#include "FormattedTable.h"
#include "measure/kit/MethodSettings.h"

#include <QVariant>

#include <memory>
#include <utility>
#include <vector>

namespace tvx::db {
class DatabaseModule;
}
namespace tvx::orders {
class SharedTableUse;
}

namespace tvx::measure {

struct DomainDescriptor;
class DomainRegistry;

/// The datasets the forms of one scope line's positions share while its
/// positions list is open: the domain's position table as a detail of the
/// current scope line, its results table as a detail of the current
/// position, and the line's staff and equipment. On opening it reads the
/// line's method and sets the display precision of every computed field
/// from the method's decimal places; on closing it closes what it opened.
class PositionSession {
public:
    /// Opens the positions of the database module's current scope line.
    /// Throws methods::Refusal when the line's method cannot be read.
    PositionSession(db::DatabaseModule& database, const DomainRegistry& registry,
                    const DomainDescriptor& domain);
    ~PositionSession();
    PositionSession(const PositionSession&) = delete;
    PositionSession& operator=(const PositionSession&) = delete;

    db::DatabaseModule& database() const { return db_; }
    const DomainRegistry& registry() const { return registry_; }
    const DomainDescriptor& domain() const { return domain_; }

    /// The positions of the current scope line (open while the session lives).
    FormattedTable& positions() { return *positions_; }
    /// The result rows of the current position; opened by the results form.
    /// Throws when the domain keeps no result rows.
    FormattedTable& results();
    bool hasResults() const { return !rows_.empty(); }
    /// The rows of detail table `table` (a table directly below the
    /// positions) of the current position. Throws for another table.
    FormattedTable& rows(const QString& table);
    /// The position tables' direct detail tables, in the description's order.
    QStringList rowTables() const;

    /// The scope line's NumerRec and its method's NumerRec.
    QVariant scopeLineKey() const;
    QVariant methodKey() const;
    /// The method as read when the session opened.
    const MethodSettings& method() const { return method_; }
    /// Reads the method again and resets the display precision from it.
    void reloadMethod();

    /// Clears the current position's computed results when they were computed
    /// (they no longer follow from the rows or fields they were computed from)
    /// and shows the position and its rows as stored.
    void inputsChanged();

    /// Makes `rows` (rows the position's computation reads) leave the
    /// position not computed when a row is deleted, or posted new, or posted
    /// with a field really changed: any field but the key and `computedFields`,
    /// or, when `inputs` is given, one of those. A post that changes nothing
    /// (an edit opened and posted as it was, a row posted before a window
    /// opens) leaves the results as they are. The watch lasts as long as
    /// `rows` does.
    void watchRows(data::Table& rows, const QStringList& computedFields, const QStringList& inputs = {});

private:
    void applyDisplayFormats();
    void watchInputs();

    db::DatabaseModule& db_;
    const DomainRegistry& registry_;
    const DomainDescriptor& domain_;
    MethodSettings method_;
    std::unique_ptr<orders::SharedTableUse> staffUse_, equipmentUse_;
    std::unique_ptr<FormattedTable> positions_;
    std::vector<std::pair<QString, std::unique_ptr<FormattedTable>>> rows_;
    QVariant inputChangedAt_; ///< the key of the position whose computation inputs the post changes
    bool clearing_ = false;
};

} // namespace tvx::measure
