#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

namespace tvx::data {
class Connection;
}

namespace tvx::registers {

/// When a domain's positions call for testing again: the ratio fields of a
/// position (result to limit), the lowest ratio that counts, and the days
/// after the test after which a line is due, for ratios up to one half and
/// above it. A domain without ratio fields is due `highDays` after the test
/// whatever the result.
struct DueRule {
    QString domain;
    QString positionTable;
    QStringList ratioFields;
    double lowestRatio = 0;
    int lowDays = 730;  ///< for a ratio from lowestRatio to 0,5
    int highDays = 365; ///< for a ratio above 0,5 (or always, without ratio fields)
};

/// The rules of every domain whose positions make a re-test due.
const QList<DueRule>& dueRules();

/// The search for clients whose re-testing falls due by `dueBy`: for every
/// client and method only the latest scope line is judged (an older overdue
/// line does not count once a newer one exists), and it is due when one of
/// its positions meets its domain's rule. `hasTable(table, field)` says which
/// position tables and fields this database has, so only built domains take
/// part.
struct DueDateQuery {
    QString sql;
    QVariantMap params;
};

/// The search as one query per domain with its bound values.
QList<DueDateQuery> dueDateSteps(const QDate& dueBy,
                                 const std::function<bool(const QString&, const QString&)>& hasTable);

/// Runs the search domain by domain into a temporary table of `connection`
/// (seen by no other connection), calling `progress(done, total)` after each
/// step, and returns the query listing the due lines by order date and client.
DueDateQuery gatherDueLines(const data::Connection& connection, const QDate& dueBy,
                            const std::function<bool(const QString&, const QString&)>& hasTable,
                            const std::function<void(int done, int total)>& progress = {});

} // namespace tvx::registers
