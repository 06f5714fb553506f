#include "reports/ReportAssembly.h"

#include "db/DatabaseModule.h"
#include "reports/AssessmentTable.h"
#include "reports/EnvironmentReport.h"
#include "reports/GeneratedTables.h"
#include "reports/ReportAssembler.h"
#include "reports/ReportContext.h"
#include "reports/ReportDocument.h"
#include "reports/ReportPlaceholders.h"
#include "reports/ReportSettings.h"
#include "reports/TDMSprawozdanie.h"

namespace tvx::reports {

ReportResult assembleReport(data::Connection& connection, const ReportTarget& target, const QString& path,
                            const ReportProgress& progress)
{
    if (target.environmentalNoise)
        return assembleEnvironmentReport(connection, target, path, progress);
    const ReportSettings settings = ReportSettings::load(connection);
    TDMSprawozdanie data(connection, target);
    ReportDocument doc(rtf::PolishEscaper::fromSettings(), settings.style());
    ReportContext context(data, settings, doc, progress);
    GeneratedTables tables(context);
    AssessmentTable assessment(context);
    const ReportPlaceholders values(context, tables, assessment);
    context.body = [&values](int n) { return values.body(n); };

    ReportAssembler(context, values).write();
    ReportResult result{path, doc.used(), {}};
    doc.writer().finish(path);
    result.messages = doc.writer().messages();
    return result;
}

ReportResult assembleReport(db::DatabaseModule& database, const ReportTarget& target, const QString& path,
                            const ReportProgress& progress)
{
    return assembleReport(database.connection(), target, path, progress);
}

} // namespace tvx::reports
