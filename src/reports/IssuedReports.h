#pragma once

#include "reports/ReportProgress.h"
#include "reports/ReportTarget.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace tvx::data {
class Connection;
class Schema;
} // namespace tvx::data

/// Issued test reports. "Wydaj sprawozdanie" keeps a report as the client
/// received it: its number, issue date, the exact RTF bytes and their
/// SHA-256, in WYDANESPRAWOZDANIA, whose rows are never deleted. While a
/// report stands, the scope lines it covers, their positions and results
/// refuse every change (the refusal names the report). "Zmień wydane
/// sprawozdanie" records the reason and makes them editable again; the next
/// report issued for the same order or scope line is an amendment: number
/// "<number>/Z1", "/Z2" ..., naming the report it replaces and the reason.
namespace tvx::reports {

inline constexpr auto kIssuedTable = "WYDANESPRAWOZDANIA"; ///< declared with the order tables

/// One issued report.
struct IssuedReport {
    qint64 id = 0;
    qint64 order = 0;
    std::optional<qint64> scopeLine;
    QString number;
    QDate issued;
    QString person;
    QByteArray sha256; ///< hex, lower case
    std::optional<qint64> replaces;
    QString reason;       ///< an amendment's reason (the one its predecessor was changed for)
    QString changeReason; ///< set when the report was changed ("Zmień wydane sprawozdanie")
};

/// Refuses changes of the order, its scope lines, positions and results
/// while an issued report covering them stands.
void addIssuedReportLocks(data::Connection& connection);

/// The latest report issued for `target` (the whole order, or the scope line).
std::optional<IssuedReport> latestIssued(const data::Connection& connection, const ReportTarget& target);
/// Every report of the order (of its scope lines too), in the order they were issued.
QList<IssuedReport> issuedReportsOfOrder(const data::Connection& connection, qint64 order);
std::optional<IssuedReport> issuedReportByNumber(const data::Connection& connection, const QString& number);
/// The exact RTF bytes of an issued report.
QByteArray issuedReportBytes(const data::Connection& connection, qint64 id);
/// The bytes of the issued report `number` after checking them against their
/// SHA-256. Throws DatabaseError when there is no such report or the bytes
/// no longer match their digest.
QByteArray verifiedIssuedBytes(const data::Connection& connection, const QString& number);

/// What the next report of `target` will be: the order's report number, or,
/// after a change, the amendment that replaces the latest one. Throws
/// DatabaseError when the target's report stands (issued and not changed) or
/// the order has no report number.
ReportTarget nextIssueTarget(const data::Connection& connection, const ReportTarget& target);

/// "Wydaj sprawozdanie": assembles the report of `target` into `path`, then,
/// in one transaction, keeps its bytes and digest as issued on `day`.
/// Returns the report kept. Nothing is kept when anything fails.
IssuedReport issueReport(data::Connection& connection, const ReportTarget& target, const QString& path,
                         const QDate& day, const ReportProgress& progress = {});

/// "Zmień wydane sprawozdanie": records `reason` on the standing report of
/// `target`, which makes its records editable. Throws DatabaseError when
/// nothing stands or the reason is empty.
void changeIssuedReport(data::Connection& connection, const ReportTarget& target, const QString& reason);

/// SHA-256 of `bytes` in lower-case hex.
QByteArray sha256Hex(const QByteArray& bytes);

/// The sentence an amendment carries.
QString amendmentSentence(const ReportAmendment& amendment);

} // namespace tvx::reports
