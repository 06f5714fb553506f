#pragma once

#include <QString>

#include <stdexcept>

namespace tvx::data {
class Connection;
}

namespace tvx::reports {

/// Why the program makes no test report for one scope line of domain `code`,
/// as the domain declares it: clothing insulation has none, environmental
/// noise has its own, made from its description form. Empty for every other
/// domain.
QString lineReportRefusal(const QString& code);

/// The same for scope line `scopeLine` (ZAKRESZLECENIA.NumerRec), its domain
/// read through its method; empty for a line the database does not hold.
QString lineReportRefusal(data::Connection& connection, qint64 scopeLine);

/// A report asked for that the program does not make; what() is the message
/// for the user, the one the builder shows.
class ReportRefused : public std::runtime_error {
public:
    explicit ReportRefused(const QString& message) : std::runtime_error(message.toStdString()) {}
};

} // namespace tvx::reports
