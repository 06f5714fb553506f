#pragma once

#include "reports/ReportProgress.h"
#include "reports/ReportTarget.h"

#include <QString>
#include <QStringList>

namespace tvx::data {
class Connection;
}
namespace tvx::db {
class DatabaseModule;
}

namespace tvx::reports {

/// What one assembly run did.
struct ReportResult {
    QString path;          ///< the file written
    QStringList fragments; ///< the fragments used, in order
    QStringList messages;  ///< notices for the user: processing errors, the escaping fallback
};

/// Builds the test report of `target` and writes it to `path` as cp1250 RTF.
/// The fragments are read from tvx::paths::templatesDir(); Polish letters are
/// escaped as tvx::settings().wordMode and .phrase say (mode 10 with a phrase
/// that would break the document falls back to mode 1 and says so in the
/// messages). Missing report settings records get their defaults first.
///
/// Everything a run uses (document, counters, queries) is made for the run,
/// so a failed run leaves nothing behind for the next one. An existing file
/// at `path` is replaced only by a complete document; asking the user before
/// overwriting is the caller's part.
///
/// Throws ReportRefused for one scope line of a domain without this report
/// (lineReportRefusal), RtfError (a missing fragment, a file that cannot be
/// written) or DatabaseError; nothing is written then.
ReportResult assembleReport(data::Connection& connection, const ReportTarget& target, const QString& path,
                            const ReportProgress& progress = {});
ReportResult assembleReport(db::DatabaseModule& database, const ReportTarget& target, const QString& path,
                            const ReportProgress& progress = {});

} // namespace tvx::reports
