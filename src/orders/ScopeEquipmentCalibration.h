#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace tvx::data {
class Connection;
class Query;
} // namespace tvx::data

namespace tvx::orders {

/// One equipment item used on a scope line, with its latest calibration, as
/// the test report lists it.
struct ScopeEquipmentCalibration {
    QString name;
    QString serialNumber;
    QDate latestCalibration;          ///< null when the item was never calibrated
    QString checkBefore;              ///< result of the check before the measurements
    QString checkAfter;               ///< result of the check after the measurements
    std::optional<bool> workingAfter; ///< "Sprawny" / "Nie sprawny" after; empty when not recorded
};

/// The query of scopeEquipmentCalibrationSql() with its date and boolean
/// columns typed; its parameter `NumerRec` is set by the caller or linked to
/// the scope-line table as a master.
std::unique_ptr<data::Query> makeScopeEquipmentCalibrationQuery(data::Connection& connection);

/// The equipment of scope line `scopeLine` (its NumerRec) with the latest
/// calibration of each item, ordered by name; one query.
QList<ScopeEquipmentCalibration> scopeEquipmentCalibrations(data::Connection& connection,
                                                            const QVariant& scopeLine);

} // namespace tvx::orders
