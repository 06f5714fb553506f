#pragma once

namespace tvx::data {
class Connection;
}

namespace tvx::orders {

/// The rules every posted order (ZLECENIE) follows, whichever form posts it:
/// its number (NumerEwidencyjnyZlecania) is not already the number of
/// another order, since reports and registers find an order by its number.
/// An order keeping the number it already had is not checked again, so an
/// older database with repeated numbers can still be edited.
void addOrderRules(data::Connection& connection);

} // namespace tvx::orders
