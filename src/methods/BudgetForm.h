#pragma once

#include "DomainLayout.h"

#include <QDialog>

#include <memory>

class QLineEdit;

namespace tvx::data {
class Connection;
class Table;
} // namespace tvx::data
namespace tvx::widgets {
class DbGrid;
}

namespace tvx::methods {

/// "Składowe niepewności": the components of one budget of the current
/// method (TForm11 budget B, TForm12 budget A, TForm127 budget C). "Oblicz"
/// combines them into the standard uncertainty in percent and in the unit;
/// "Zamknij" hands both back (as shown, four decimals) and sets the
/// list-selection flag, but only once the shown results match the rows;
/// "Anuluj" hands nothing back.
class BudgetForm : public QDialog {
    Q_OBJECT
public:
    /// `method` is the saved method (its rows are linked to it); `unitCaption`
    /// names the unit result box (empty: "w jednostkach"); `percent` and
    /// `units` are the method's current values, shown until "Oblicz".
    BudgetForm(data::Connection& connection, Budget budget, data::Table& method, const QString& unitCaption,
               double percent, double units, QWidget* parent = nullptr);
    ~BudgetForm() override;

    data::Table& rows() { return *rows_; }
    widgets::DbGrid* grid() const { return grid_; }
    /// True when the result boxes match the rows.
    bool isComputed() const { return computed_; }
    /// The values of the result boxes, as numbers.
    double percentResult() const;
    double unitResult() const;
    QLineEdit* percentBox() const { return percentBox_; }
    QLineEdit* unitBox() const { return unitBox_; }

    /// "Dodaj rekord na końcu".
    void addAtEnd();
    /// "Oblicz".
    void compute();
    /// "Zamknij" and "Anuluj".
    void closeWithResults();
    void cancel();

    void done(int result) override;

private:
    void setComputed(bool on) { computed_ = on; }

    std::unique_ptr<data::Table> rows_;
    widgets::DbGrid* grid_ = nullptr;
    QLineEdit* percentBox_ = nullptr;
    QLineEdit* unitBox_ = nullptr;
    bool computed_ = true;
};

} // namespace tvx::methods
