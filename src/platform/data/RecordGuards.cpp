#include "RecordGuards.h"

#include "Table.h"

namespace tvx::data {

void RecordGuards::run(const QString& table, Table& record) const
{
    const QString key = table.toUpper();
    const auto guards = guards_.constFind(key);
    if (guards != guards_.constEnd())
        for (const Guard& g : *guards)
            g(record);
    if (locks_.contains(key))
        checkLocks(record.connection(), table, record.currentRecord());
}

void RecordGuards::checkLocks(const Connection& connection, const QString& table,
                              const QVariantMap& row) const
{
    const auto it = locks_.constFind(table.toUpper());
    if (it == locks_.constEnd())
        return;
    for (const Lock& lock : *it)
        lock(connection, row);
}

} // namespace tvx::data
