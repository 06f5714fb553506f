#pragma once
// TForm125

#include <QDate>
#include <QDialog>

#include <functional>
#include <memory>

class QLineEdit;
class QProgressBar;

namespace tvx::data {
class Connection;
class Query;
} // namespace tvx::data
namespace tvx::widgets {
class DbGrid;
}

namespace tvx::registers {

/// "Wyszukaj klientów z mijającym terminem badań.": the clients whose latest
/// test of a method falls due for repeating within the given number of days
/// (90 unless changed), by each domain's rule; "Wykonaj" searches again,
/// "Drukuj" prints the list.
class DueDateForm : public QDialog {
    Q_OBJECT
public:
    using TableCheck = std::function<bool(const QString& table, const QString& field)>;

    DueDateForm(data::Connection& connection, TableCheck hasTable, const QDate& today,
                QWidget* parent = nullptr);
    ~DueDateForm() override;

    QLineEdit* daysEdit() const { return days_; }
    data::Query& query() { return *query_; }

    /// "Wykonaj": the search for the typed number of days.
    void search();
    /// "Drukuj": "Klienci z mijającym terminem badań."
    void print();

private:
    data::Connection& connection_;
    std::unique_ptr<data::Query> query_;
    TableCheck hasTable_;
    QDate today_;
    QLineEdit* days_ = nullptr;
    widgets::DbGrid* grid_ = nullptr;
    QProgressBar* progress_ = nullptr;
};

} // namespace tvx::registers
