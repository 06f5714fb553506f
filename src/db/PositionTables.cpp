#include "PositionTables.h"

#include "DomainNames.h"

namespace tvx::db {

void PositionTables::set(const QString& domainCode, const QString& table, const QString& linkField)
{
    links_.insert(domainCode.trimmed().toUpper(),
                  data::CascadeLink{table, linkField, QStringLiteral("NumerRec")});
}

std::optional<data::CascadeLink> PositionTables::linkFor(const QString& domainCode) const
{
    const auto it = links_.constFind(domainCode.trimmed().toUpper());
    if (it == links_.constEnd())
        return std::nullopt;
    return *it;
}

QStringList PositionTables::tables() const
{
    QStringList out;
    for (const QString& code : domainCodes()) {
        const auto it = links_.constFind(code);
        if (it != links_.constEnd() && !out.contains(it->childTable, Qt::CaseInsensitive))
            out << it->childTable;
    }
    return out;
}

QList<data::CascadeLink> PositionTables::links() const
{
    QList<data::CascadeLink> out;
    for (const QString& code : domainCodes())
        if (const auto it = links_.constFind(code); it != links_.constEnd())
            out << *it;
    return out;
}

} // namespace tvx::db
