#pragma once

#include <QtGlobal>

#include <optional>

namespace tvx::reports {

/// What a test report covers: a whole order (the collective report, every
/// scope line except environmental noise "HZ" and clothing insulation "IC"),
/// or one scope line of it.
struct ReportTarget {
    qint64 order = 0;                ///< ZLECENIE.NumerRec
    std::optional<qint64> scopeLine; ///< ZAKRESZLECENIA.NumerRec; empty for the whole order
    /// The report of its own shape of one environmental noise scope line.
    bool environmentalNoise = false;

    static ReportTarget wholeOrder(qint64 order) { return {order, std::nullopt}; }
    static ReportTarget line(qint64 order, qint64 scopeLine) { return {order, scopeLine}; }
    static ReportTarget environmental(qint64 order, qint64 scopeLine) { return {order, scopeLine, true}; }
};

} // namespace tvx::reports
