#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace tvx::reports {

/// A report that replaces an issued one: its own number, the report it
/// replaces and why.
struct ReportAmendment {
    QString number;         ///< "SB/7/2026/Z1"
    QString replacedNumber; ///< "SB/7/2026"
    QDate replacedIssued;
    QString reason;
};

/// What a test report covers: a whole order (the collective report, every
/// scope line except environmental noise "HZ" and clothing insulation "IC"),
/// or one scope line of it.
struct ReportTarget {
    qint64 order = 0;                ///< ZLECENIE.NumerRec
    std::optional<qint64> scopeLine; ///< ZAKRESZLECENIA.NumerRec; empty for the whole order
    /// The report of its own shape of one environmental noise scope line.
    bool environmentalNoise = false;
    /// Set when the report is an amendment of an issued one.
    std::optional<ReportAmendment> amendment;

    static ReportTarget wholeOrder(qint64 order) { return {order, std::nullopt, false, std::nullopt}; }
    static ReportTarget line(qint64 order, qint64 scopeLine)
    {
        return {order, scopeLine, false, std::nullopt};
    }
    static ReportTarget environmental(qint64 order, qint64 scopeLine)
    {
        return {order, scopeLine, true, std::nullopt};
    }
};

} // namespace tvx::reports
