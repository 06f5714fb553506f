#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>

namespace tvx::data {

class Connection;

/// One kind of dependant row: rows of `childTable` whose `childField` holds
/// the parent's `parentField`.
struct CascadeLink {
    QString childTable;
    QString childField;
    QString parentField = QStringLiteral("NumerRec");
};

/// The deletion rules of the database: which rows must go before a row of a
/// table is deleted, recursively, in a fixed order. Rules are data, so every
/// table (and every measurement domain that registers its tables) shares one
/// mechanism instead of hand-written deletion code.
class CascadeRegistry {
public:
    /// Chooses the dependants of one parent row at deletion time (for example
    /// the position table of a scope line's measurement domain).
    using Resolver = std::function<QList<CascadeLink>(const Connection&, const QVariantMap& parentRow)>;

    /// Rules run in the order they were added.
    void addChild(const QString& parentTable, const CascadeLink& link);
    void addResolver(const QString& parentTable, Resolver resolver);
    bool hasRules(const QString& table) const;
    /// Every link a plain rule (addChild) declares, as (parent table, link).
    QList<std::pair<QString, CascadeLink>> declaredLinks() const;

    /// Deletes, depth first, every dependant of `parentRow` (field name -> value)
    /// of `parentTable`, but not the row itself. Runs inside the caller's
    /// transaction; throws DatabaseError and leaves the rollback to the caller.
    void deleteDependants(const Connection& c, const QString& parentTable,
                          const QVariantMap& parentRow) const;

private:
    struct Rule {
        QString parentTable;
        CascadeLink link;
        Resolver resolver; ///< set instead of `link` for a resolved rule
    };
    QList<CascadeLink> linksOf(const Connection& c, const QString& table, const QVariantMap& row) const;

    QHash<QString, QList<Rule>> rules_; ///< by upper-case table name
};

} // namespace tvx::data
