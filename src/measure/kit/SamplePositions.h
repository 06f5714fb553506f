#pragma once

#include <QDate>
#include <QVariant>

namespace tvx::data {
class Connection;
}

namespace tvx::measure {

struct DomainDescription;

/// Gives the first scope line of `domain` in a fresh database the domain's
/// sample positions with their rows, computed through the shared plumbing
/// with the line's method. The dates of measurement and calculation, unless a
/// sample names them, are three and five days after the order's acceptance.
/// Does nothing without such a line or samples. Runs inside the caller's
/// transaction; throws DatabaseError on failure, also when a sample does not
/// compute.
void insertSamplePositions(data::Connection& connection, const DomainDescription& domain);

/// The same on scope line `lineKey` of an order accepted on `received`
/// (today when null).
void insertSamplePositions(data::Connection& connection, const DomainDescription& domain,
                           const QVariant& lineKey, QDate received);

} // namespace tvx::measure
