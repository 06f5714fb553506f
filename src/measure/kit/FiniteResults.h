#pragma once

#include "Calculation.h"

#include <optional>

namespace tvx::measure {

/// The first value of a successful outcome that is not a finite number (a
/// position field, a field of a computed row, or an intermediate value), as
/// the data error that names it; nullopt when every number is finite. An
/// infinity or a NaN stored would print as "inf" or "(±)", and the command
/// line would give it as null.
std::optional<CalcError> nonFiniteResult(const CalcOutcome& outcome);

/// `calculation` made to refuse what it cannot give as numbers: a
/// successful outcome holding a non-finite value becomes the data error of
/// nonFiniteResult, with nothing left to store. Every domain's calculation
/// is wrapped so where the program registers it, so "Oblicz", the command
/// line and the sample data all meet this one check.
Calculation withFiniteResults(Calculation calculation);

} // namespace tvx::measure
