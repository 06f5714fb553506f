#pragma once

#include <QString>

namespace tvx::measure {

class PrintRecord;
struct MethodSettings;

/// "87,4 (±1,2)": a position's value and its uncertainty as the printouts
/// show them, in the fields' display formats and with the method's
/// uncertainty sign; the value alone when it has no uncertainty, empty when
/// the value is.
QString valueWithUncertainty(const PrintRecord& position, const QString& value, const QString& uncertainty,
                             const MethodSettings& method);

/// "480 min": a field's display text and its unit; empty when the field is.
QString valueWithUnit(const PrintRecord& record, const QString& field, const QString& unit);

} // namespace tvx::measure
