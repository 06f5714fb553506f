#include "ControlDates.h"

namespace tvx::equipment {

QDate addControlMonths(const QDate& date, int months)
{
    // QDate::addMonths keeps the day, or takes the target month's last day when it is shorter.
    return date.addMonths(months);
}

std::optional<int> controlInterval(const QVariant& storedMonths)
{
    if (storedMonths.isNull() || !storedMonths.isValid())
        return std::nullopt;
    bool ok = false;
    const int months = storedMonths.toInt(&ok);
    if (!ok || months <= 0)
        return std::nullopt;
    return months;
}

std::optional<QDate> nextControlDate(const QDate& controlDate, std::optional<int> months)
{
    if (!controlDate.isValid() || !months)
        return std::nullopt;
    return addControlMonths(controlDate, *months);
}

} // namespace tvx::equipment
