#pragma once

#include <QString>

class QGridLayout;
class QWidget;

namespace tvx::orders {

/// Adds one labelled row to a record form's grid: the caption, the field's
/// control, and "*)" after it when the field is mandatory.
void addFieldRow(QGridLayout* grid, const QString& caption, QWidget* control, bool mandatory = false);

} // namespace tvx::orders
