#pragma once

#include "measure/kit/MethodSettings.h"

#include <optional>

namespace tvx::measure {

class PositionSession;

/// The message of "Oblicz" on a position without result rows.
QString noResultsText();
/// The question before the results of a position are computed again.
QString recalculateQuestion();

/// The first steps every domain's "Oblicz" shares: posts the result row being
/// edited; refuses (methods::Refusal) a position without result rows; when
/// the position's main result is already filled, asks "Wykonać ponownie
/// obliczenia ?" and gives nullopt on "Nie" (any other answer goes on); then
/// reads the method (methods::Refusal when it cannot be read).
std::optional<MethodSettings> beginCalculation(PositionSession& session);

} // namespace tvx::measure
