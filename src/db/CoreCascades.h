#pragma once

namespace tvx::data {
class CascadeRegistry;
}

namespace tvx::db {

class PositionTables;

/// The deletion rules of the core tables: a client takes its orders, an order
/// its scope lines, a scope line its staff, its equipment and then the
/// positions of its domain (looked up in `positions` when the line is
/// deleted), an equipment item its calibrations, periodic checks and
/// maintenance records. `positions` must outlive the registry.
void addCoreCascades(data::CascadeRegistry& cascades, const PositionTables& positions);

} // namespace tvx::db
