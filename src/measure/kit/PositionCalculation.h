#pragma once

#include "Calculation.h"

#include <QVariant>

namespace tvx::data {
class Connection;
}

/// The shared road of every domain's computation: a stored position and its
/// rows become a CalcRequest, the domain's Calculation makes a CalcOutcome,
/// and a successful outcome is stored in one transaction. "Oblicz", the
/// command line and the sample data all go through here.
namespace tvx::measure {

struct DetailTable;
struct DomainDescription;

/// The NumerRec of the method of the scope line that owns position `positionKey`.
QVariant methodKeyOfPosition(const data::Connection& c, const DomainDescription& domain,
                             const QVariant& positionKey);

/// Reads position `positionKey` of `domain` (every field of its table) and
/// the rows of each computed detail table in their index order; for a detail
/// of a detail (the samples of an activity), every row under the position's
/// rows of its master, each telling its master row by its link field. Throws
/// DatabaseError when the position does not exist.
CalcRequest readCalcRequest(const data::Connection& c, const DomainDescription& domain,
                            const QVariant& positionKey, const MethodSettings& method);

/// Writes a successful outcome: every position field it names and every
/// computed row's fields, in one transaction, so either everything is stored
/// or nothing is. Rows are matched by the NumerRec of the request's rows.
/// Throws std::logic_error for an outcome with an error or whose rows do not
/// match the request; DatabaseError (after rolling back) when a write fails.
void storeCalcOutcome(data::Connection& c, const DomainDescription& domain, const CalcRequest& request,
                      const CalcOutcome& outcome);

/// Reads, computes and, when the computation succeeds, stores position
/// `positionKey` with the method of its scope line. Gives the outcome.
CalcOutcome computeAndStore(data::Connection& c, const DomainDescription& domain, const QVariant& positionKey);

/// Clears what the computation stored for position `positionKey` (its output
/// fields and its rows' computed fields), so results that no longer follow
/// from their inputs are never shown or printed as valid. One transaction.
void markNotComputed(data::Connection& c, const DomainDescription& domain, const QVariant& positionKey);

/// The position fields whose value says the position was computed: the main
/// result (when it is a position field) and every exposure index's value.
QStringList resultMarkers(const DomainDescription& domain);
/// Whether position values `position` hold a computed result (any marker filled).
bool isComputed(const DomainDescription& domain, const FieldValues& position);

/// The detail table that holds the main result when the computation writes it
/// into rows (a lighting zone's mean illuminance); nullptr when the main
/// result is a position field.
const DetailTable* mainResultRows(const DomainDescription& domain);
/// Whether a position read with its rows holds a computed result: a marker of
/// the position, or the main result of any of its rows when the main result
/// belongs to rows.
bool isComputed(const DomainDescription& domain, const CalcRequest& request);
/// Whether any stored row of position `positionKey` holds the main result,
/// for a domain whose main result belongs to rows; false for the others.
bool hasStoredResults(const data::Connection& c, const DomainDescription& domain, const QVariant& positionKey);

} // namespace tvx::measure
