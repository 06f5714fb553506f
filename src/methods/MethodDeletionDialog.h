#pragma once
// TForm35

#include <QDialog>
#include <QVariant>

#include <memory>

namespace tvx::data {
class Connection;
class Query;
} // namespace tvx::data

namespace tvx::methods {

/// "Usuwanie metody badawczej.": why a method cannot be deleted, with the
/// orders whose scope uses it and "Drukuj" for that list.
class MethodDeletionDialog : public QDialog {
    Q_OBJECT
public:
    MethodDeletionDialog(data::Connection& connection, const QVariant& method, QWidget* parent = nullptr);
    ~MethodDeletionDialog() override;

    data::Query& orders() { return *orders_; }
    /// "Drukuj": the list through the print preview, three lines per order.
    void print();

private:
    data::Connection& connection_;
    QVariant method_;
    std::unique_ptr<data::Query> orders_;
};

} // namespace tvx::methods
