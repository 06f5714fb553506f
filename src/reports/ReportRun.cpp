#include "reports/ReportRun.h"

namespace tvx::reports {

ReportRun::ReportRun(data::Connection& connection, const ReportTarget& target, const ReportProgress& progress)
    : settings(ReportSettings::load(connection)), data(connection, target),
      doc(rtf::PolishEscaper::fromSettings(), settings.style()), context(data, settings, doc, progress),
      tables(context), assessment(context), placeholders(context, tables, assessment)
{
    context.body = [this](int n) { return placeholders.body(n); };
}

ReportResult ReportRun::finish(const QString& path)
{
    ReportResult result{path, doc.used(), {}};
    doc.writer().finish(path);
    result.messages = doc.writer().messages();
    return result;
}

} // namespace tvx::reports
