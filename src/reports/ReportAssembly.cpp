#include "reports/ReportAssembly.h"

#include "db/DatabaseModule.h"
#include "reports/EnvironmentReport.h"
#include "reports/ReportAssembler.h"
#include "reports/ReportRefusal.h"
#include "reports/ReportRun.h"

namespace tvx::reports {

ReportResult assembleReport(data::Connection& connection, const ReportTarget& target, const QString& path,
                            const ReportProgress& progress)
{
    if (target.environmentalNoise)
        return assembleEnvironmentReport(connection, target, path, progress);
    if (target.scopeLine) {
        const QString refusal = lineReportRefusal(connection, *target.scopeLine);
        if (!refusal.isEmpty())
            throw ReportRefused(refusal);
    }
    ReportRun run(connection, target, progress);
    // Written to its file as it is made: checked and encoded on the way,
    // never held whole in memory.
    run.doc.writer().streamTo(path);
    ReportAssembler(run.context, run.placeholders).write();
    return run.finish(path);
}

ReportResult assembleReport(db::DatabaseModule& database, const ReportTarget& target, const QString& path,
                            const ReportProgress& progress)
{
    return assembleReport(database.connection(), target, path, progress);
}

} // namespace tvx::reports
