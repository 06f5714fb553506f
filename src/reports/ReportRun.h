#pragma once

#include "reports/AssessmentTable.h"
#include "reports/GeneratedTables.h"
#include "reports/ReportAssembly.h"
#include "reports/ReportContext.h"
#include "reports/ReportDocument.h"
#include "reports/ReportPlaceholders.h"
#include "reports/ReportSettings.h"
#include "reports/TDMSprawozdanie.h"

namespace tvx::reports {

/// Everything one assembly run of a test report uses, made for the run, so a
/// failed run leaves nothing behind: the settings, the data, the document, its
/// counters and tables and the placeholders of its body.
struct ReportRun {
    ReportRun(data::Connection& connection, const ReportTarget& target, const ReportProgress& progress);
    ReportRun(const ReportRun&) = delete;
    ReportRun& operator=(const ReportRun&) = delete;

    /// Closes the document and writes it to `path`; gives what the run did.
    ReportResult finish(const QString& path);

    const ReportSettings settings;
    TDMSprawozdanie data;
    ReportDocument doc;
    ReportContext context;
    GeneratedTables tables;
    AssessmentTable assessment;
    const ReportPlaceholders placeholders;
};

} // namespace tvx::reports
