#pragma once

class QWidget;

namespace tvx::data {
class Table;
}

namespace tvx::orders {

/// The common frame of the staff and equipment grids of a scope line.
/// Rows belong to a posted scope line: `widget` is enabled only while
/// `lines` is open on a record that is not a new, unposted one.
void enableForPostedLine(QWidget* widget, data::Table& lines);

/// Lays out `title` and `navigator` on one line above `grid`.
void layOutTitledGrid(QWidget* widget, QWidget* title, QWidget* navigator, QWidget* grid);

} // namespace tvx::orders
