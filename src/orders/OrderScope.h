#pragma once

#include <QString>
#include <QVariant>

namespace tvx::data {
class DataSet;
class Table;
} // namespace tvx::data

/// Editing an order's scope: the rules of ">> Dodaj" of the scope form.
namespace tvx::orders {

/// The refusal of a method that the order's scope already holds.
QString duplicateMethodText();

/// True when one of `scopeLines`' rows (the current order's lines) uses method `methodId`.
bool scopeHasMethod(const data::DataSet& scopeLines, const QVariant& methodId);

/// Adds method `methodId` to the current order of the scope-line table
/// `scopeLines` (a detail of the orders) and posts the new line. A method
/// already in the order is refused with std::runtime_error carrying
/// duplicateMethodText(), and nothing is added; the same method may be in
/// other orders. A null method adds nothing. When the line cannot be posted
/// (no current order, say) the new line is dropped and the error is thrown
/// on, so no half-made line stays behind.
void addMethodToScope(data::Table& scopeLines, const QVariant& methodId);

} // namespace tvx::orders
