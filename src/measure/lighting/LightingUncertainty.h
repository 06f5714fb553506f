#pragma once

#include "measure/kit/MethodSettings.h"

/// The standard uncertainty of one illuminance, shared by both lighting domains.
namespace tvx::measure::lighting {

/// From the method's budget: the square root of the sum of the squares of the
/// two absolute components (lx) and of the two relative ones (per cent of `e`).
double budgetUncertainty(const MethodSettings& m, double e);

/// The laboratory's own estimate: NiepWlasnaProc per cent of `e` plus NiepWlasnaJedn lx.
double ownUncertainty(const MethodSettings& m, double e);

} // namespace tvx::measure::lighting
