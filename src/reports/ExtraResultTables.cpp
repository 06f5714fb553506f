#include "reports/ExtraResultTables.h"

namespace tvx::reports {

namespace {

QList<ExtraResultTables>& registry()
{
    static QList<ExtraResultTables> tables;
    return tables;
}

} // namespace

void addExtraResultTables(ExtraResultTables tables)
{
    for (ExtraResultTables& t : registry())
        if (t.key == tables.key) {
            t = std::move(tables);
            return;
        }
    registry().append(std::move(tables));
}

const QList<ExtraResultTables>& extraResultTables()
{
    return registry();
}

} // namespace tvx::reports
