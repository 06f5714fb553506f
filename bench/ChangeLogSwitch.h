#pragma once

// The change log's triggers put in place or taken away on a database the
// benchmarks open, so that a measured step is seen with and without the log.
#include "platform/data/ChangeLog.h"
#include "platform/data/ChangeLogSql.h"
#include "platform/data/Connection.h"
#include "platform/data/Schema.h"

namespace tvx::bench {

inline void setChangeLogging(data::Connection& c, bool on)
{
    const data::Schema& schema = c.schema();
    for (const data::TrackedTable& t : schema.changeLog().trackedTables()) {
        const data::TableDef* def = schema.table(t.table);
        if (!def)
            continue;
        const QStringList statements =
            on ? data::trackingTriggerSql(c.dialect(), *def, t) : data::dropTrackingTriggerSql(c.dialect(), t.table);
        for (const QString& sql : statements)
            c.exec(sql);
    }
}

} // namespace tvx::bench
