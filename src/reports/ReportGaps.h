#pragma once

#include "reports/ReportTarget.h"

#include <QStringList>

namespace tvx::data {
class Connection;
}

namespace tvx::reports {

/// What the test report of `target` would lack, one Polish sentence a gap,
/// in the order a reader meets them: the order's report number and issue
/// date, the laboratory's name, address, accreditation certificate and
/// telephone, equipment for each scope line measured with instruments, a
/// calibration for each piece of equipment the report lists, and one valid
/// on each day it measured. Empty when the report will be complete in these
/// respects.
QStringList reportGaps(data::Connection& connection, const ReportTarget& target);

} // namespace tvx::reports
