#pragma once

#include "measure/kit/Calculation.h"

#include <QVariant>

namespace tvx::data {
class Connection;
}

/// The environmental noise computation in field values. The position of the
/// domain is the plant's description; its measurement points hold the indices
/// and their day and night rows the row results. The adapter computes every
/// point of the request; "Oblicz" of the results form computes one point
/// through computeAndStorePoint.
namespace tvx::measure::environment {

/// Every point of the request with day or night rows, through computeEmission.
/// A point without rows keeps its fields empty; the first point's error stops
/// the whole computation (prefixed with the point's number when the request
/// holds several points). Errors when no point has rows.
CalcOutcome computeEmissionFields(const CalcRequest& request);

/// The request of point `pointKey` alone: the description, that point and its
/// day and night rows.
CalcRequest pointRequest(const CalcRequest& description, const QVariant& pointKey);

/// Reads the description of point `pointKey` with the method of its scope
/// line, computes that point alone and, when it succeeds, stores its results
/// and its rows' results in one transaction. Throws DatabaseError when the
/// point does not exist.
CalcOutcome computeAndStorePoint(data::Connection& connection, const QVariant& pointKey);

/// Clears the computed fields of point `pointKey` and of its rows, in one
/// transaction: results that no longer follow from their rows.
void markPointNotComputed(data::Connection& connection, const QVariant& pointKey);

} // namespace tvx::measure::environment
