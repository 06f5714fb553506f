#pragma once

namespace tvx::data {
class Schema;
}

namespace tvx::db {

/// Declares the change log and the core tables it follows: orders with their
/// scope lines, staff and equipment; the method catalogue with its detail
/// lists and uncertainty budgets; the equipment register with its control
/// records. Measurement domains add their position and result tables when
/// they are installed.
void addChangeLog(data::Schema& schema);

} // namespace tvx::db
