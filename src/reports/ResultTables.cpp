#include "reports/ResultTables.h"

#include "reports/NoiseReportTables.h"

namespace tvx::reports {

ResultTableWriter resultTableWriter(const QString& domain, const data::Schema& schema)
{
    if (domain == QLatin1String("HS") && NoiseReportTables::available(schema))
        return [](ReportContext& context, int layout) { NoiseReportTables(context).write(layout); };
    return {};
}

} // namespace tvx::reports
