#pragma once

#include "platform/data/CascadeRegistry.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace tvx::db {

/// Which table holds the measurement positions of each domain. A scope line
/// belongs to exactly one domain (through its method), so deleting it empties
/// exactly that domain's position table. Each domain registers its table when
/// it is built into the program; a domain with none registered has nothing to
/// delete.
class PositionTables {
public:
    void set(const QString& domainCode, const QString& table,
             const QString& linkField = QStringLiteral("NrZleceniaZakr"));
    /// The link from a scope line to its positions, if the domain has a table.
    std::optional<data::CascadeLink> linkFor(const QString& domainCode) const;
    /// The position tables of every domain built in, in the order the program
    /// lists the domains (each table once).
    QStringList tables() const;
    /// The link from a scope line to the positions of each domain built in.
    QList<data::CascadeLink> links() const;

private:
    QHash<QString, data::CascadeLink> links_;
};

} // namespace tvx::db
