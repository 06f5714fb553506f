#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace tvx::data {
class Connection;
}

namespace tvx::reports {

/// The page margins of the report settings, in centimetres.
constexpr double kMarginMinCm = 1.0;
constexpr double kMarginMaxCm = 3.0;

/// The eight margin fields of RaportOgolne (portrait, then landscape pages).
QStringList marginFields();

/// "Margines nie może być mniejszy niż 1,0cm i większy niż 3,0cm."
QString marginLimitsText();

/// True for a margin from 1 to 3 cm; an empty margin is refused too (the
/// report would get no margin at all).
bool marginWithinLimits(const QVariant& cm);

/// One click of a margin's arrow: `up` adds 0.1 unless the margin is already
/// 3 or more, down takes 0.1 away unless it is already 1.1 or less; the result
/// is never outside the limits and carries no binary rounding residue, so ten
/// clicks from 2.0 give exactly 3.0. Empty when the click changes nothing.
std::optional<double> steppedMargin(double cm, bool up);

/// Refuses a RaportOgolne record with a margin outside the limits when it is
/// posted, with marginLimitsText(); the record stays in edit mode.
void addReportSettingsRules(data::Connection& connection);

} // namespace tvx::reports
