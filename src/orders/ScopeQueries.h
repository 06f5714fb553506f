#pragma once

#include <QString>

/// The SQL of the lists the scope forms read. Parameters are named as the
/// scope line fields they take (`:NrMetody`, `:NumerRec`), so a Query linked
/// to the shared scope-line table fills them from the current line.
namespace tvx::orders {

/// Every method, by domain and then by factor (short name, Polish order).
QString methodListSql();

/// The staff authorised for method `:NrMetody`: NumerRec, ImieNazwisko, Stanowisko.
QString authorisedStaffSql();

/// The equipment the method `:NrMetody` may use: NumerRec, Nazwa, NrEwidencyjny.
QString allowedEquipmentSql();

/// The equipment of scope line `:NumerRec` with its latest calibration:
/// Nazwa, NrFabryczny, DataWzorcow (the latest calibration date, null when
/// the item has none), WynikSprPrPom, WynikSprPoPom, StanPoPom; by name.
QString scopeEquipmentCalibrationSql();

} // namespace tvx::orders
