#pragma once

#include "measure/kit/DomainDescription.h"
#include "platform/rtf/Placeholders.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

namespace tvx::data {
class Query;
class Schema;
} // namespace tvx::data

namespace tvx::reports {

struct ReportContext;

/// The result tables of one domain, written from its description: the
/// positions of the domain's scope lines, their rows in every detail table,
/// and every placeholder's value. The order of the fragments is the domain's
/// sequence (TableSequences.h); everything else is data of the description.
class DomainTables {
public:
    /// True when the domain has result tables and its position and detail
    /// tables with their link indexes are declared in `schema`.
    static bool available(const data::Schema& schema, const measure::DomainDescription& domain);

    DomainTables(ReportContext& context, const measure::DomainDescription& domain);
    ~DomainTables();

    /// Writes the tables of `layout` (RaportMetody.Dane1A); a layout the
    /// domain does not have writes nothing.
    void write(int layout);

    // For the sequences.
    const measure::DomainDescription& domain() const { return domain_; }
    ReportContext& context() const { return c_; }
    /// The domain's scope lines with their method's columns, each with its
    /// positions below it (positions()); when the domain orders its positions
    /// across agents (RaportMetody.Dane1L), one row per position in that order.
    data::Query& scope() const;
    data::Query& positions() const { return *positions_; }
    /// The rows of the current position in detail table `table` (a table
    /// directly below the positions), in key order.
    data::Query& rows(const QString& table) const;
    /// The rows of every row of the current position in `table`, a detail of
    /// a detail (one query per position, not one per row), in key order.
    data::Query& nested(const QString& table) const;
    /// Moves `nested(table)` to the first row belonging to the current row of
    /// its master; false when it has none.
    bool findNested(const QString& table) const;
    /// The record numbers (1-based, in key order) of the rows of
    /// `nested(table)` that belong to the current row of its master.
    QList<int> nestedRows(const QString& table) const;
    /// The detail of `table` (a table directly below the positions): the
    /// table whose master it is; empty when it has none.
    QString nestedTableOf(const QString& table) const;
    /// The detail tables directly below the positions, outermost first.
    const QStringList& rowTables() const { return rowTables_; }

    /// The placeholders of the current position; `lp` is "<LP>". With `lp` 0
    /// only the values of the table as a whole (number, client, method).
    rtf::Placeholders positionValues(int lp) const;
    /// `position` and the current row of `table`, numbered `ordinal` ("<LP>", "<LPDO>").
    /// `table` may name a variant, "TABLE/variant": the current row of TABLE
    /// with the placeholders the description lists under that name.
    rtf::Placeholders rowValues(const QString& table, const rtf::Placeholders& position, int ordinal) const;

    void fragment(const QString& name, const rtf::Placeholders& values) const;
    /// A section break in the domain's orientation between two tables.
    void sectionBreak() const;

private:
    ReportContext& c_;
    const measure::DomainDescription& domain_;
    std::unique_ptr<data::Query> acrossAgents_; ///< the positions as scope rows, when ordered across agents
    std::unique_ptr<data::Query> positions_;
    QHash<QString, std::shared_ptr<data::Query>> rows_;
    /// The description's placeholders with their general formats decided (ReportFieldFormats.h).
    QList<measure::ReportValue> positionPlaceholders_;
    QHash<QString, QList<measure::ReportValue>> rowPlaceholders_;
    QStringList rowTables_;
    QHash<QString, QString> nestedLink_;
};

} // namespace tvx::reports
