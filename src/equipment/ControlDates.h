#pragma once

#include <QDate>
#include <QVariant>

#include <optional>

namespace tvx::equipment {

/// `date` plus `months`: the interval ends on the same day of the target
/// month (15.06.2024 + 18 → 15.12.2025, 30.04.2024 + 12 → 30.04.2025), or on
/// that month's last day when it has no such day (31.01.2024 + 1 →
/// 29.02.2024, 31.01.2025 + 1 → 28.02.2025), never past the interval's end.
QDate addControlMonths(const QDate& date, int months);

/// The interval in months a control takes: a stored whole number above 0.
/// Empty, 0 or a negative number is no interval.
std::optional<int> controlInterval(const QVariant& storedMonths);

/// The date of the next control: the control's date plus the interval, or
/// none when either is missing.
std::optional<QDate> nextControlDate(const QDate& controlDate, std::optional<int> months);

} // namespace tvx::equipment
