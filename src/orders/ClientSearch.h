#pragma once

#include "platform/data/Query.h"

#include <QString>

namespace tvx::data {
class Connection;
class SqlDialect;
class Table;
} // namespace tvx::data

namespace tvx::orders {

/// The client fields the search offers ("Szukaj po:"), in the dialog's order.
enum class ClientSearchField { ShortName, FullName, Nip, ContactPerson };

/// The search of the client search dialog: its result query, its
/// search-in-progress flag and the stepping through the hits. Every hit
/// becomes the current record of the shared client table, so whatever is
/// linked below it (orders, scope lines) follows.
///
/// The first find runs one query for the typed text anywhere in the chosen
/// field, ignoring letter case (Polish letters too), and shows its first hit.
/// Each further find shows the next hit; the move past the last hit keeps
/// the last hit (and marks the end), and the find after that reports
/// Finished. Changing the field or the text starts a new search.
class ClientSearch {
public:
    enum class Outcome {
        Found,    ///< a hit became the current client
        NotFound, ///< a new search without any hit
        Finished, ///< every hit was shown
    };

    ClientSearch(data::Connection& connection, data::Table& clients);

    /// Chooses the field and rebuilds the query; ends a search in progress.
    void setField(ClientSearchField field);
    ClientSearchField field() const { return field_; }
    /// The typed text; ends a search in progress.
    void setText(const QString& text);
    const QString& text() const { return text_; }

    Outcome find();
    bool inProgress() const { return inProgress_; }

    /// The result query (for tests and a list of hits); open after a find.
    const data::Query& hits() const { return query_; }

    /// The search query for `field`: the client columns and one condition
    /// line matching the field, letter case ignored, with the pattern :Lancuch.
    static QString searchSql(ClientSearchField field, const data::SqlDialect& dialect);

private:
    void showHit();

    data::Table& clients_;
    data::Query query_;
    ClientSearchField field_ = ClientSearchField::ShortName;
    QString text_;
    bool inProgress_ = false;
};

} // namespace tvx::orders
