#pragma once

#include "measure/kit/CalcError.h"
#include "measure/kit/MethodSettings.h"

#include <initializer_list>
#include <optional>
#include <utility>

namespace tvx::measure {

/// A stored number of the method that a computation uses, with its field name.
using MethodTerm = std::pair<const char*, double>;

/// The method as a computation needs it: each of `terms` a number not below
/// zero, and OblNiepRozsz 1, 2 or 3. The error names the first field that is
/// not, in table METODYBADLAB. A pure function.
std::optional<CalcError> methodTermsError(const MethodSettings& method, std::initializer_list<MethodTerm> terms);

} // namespace tvx::measure
