#pragma once
// TForm122

#include "OrderRegister.h"
#include "RegisterListForm.h"

#include <memory>

namespace tvx::registers {

class PeriodFilter;

/// "Rejestr zleceń": every order with its client, by the date received at
/// first, and below the scope of the current order. The filter (TFrame121)
/// sorts by number, client or date and limits the dates received. Printed
/// and exported as filtered.
class OrderRegisterForm : public RegisterListForm {
    Q_OBJECT
public:
    explicit OrderRegisterForm(data::Connection& connection, QWidget* parent = nullptr);
    ~OrderRegisterForm() override;

    PeriodFilter& period() { return *period_; }
    QButtonGroup* sortChoice() const { return sort_; }
    data::Query& scope() { return *scope_; }
    /// The issued reports and amendments of the current order.
    data::Query& issued() { return *issued_; }

    void printList() override;
    void exportList() override;

protected:
    void checkFilter() override;
    void rebuildQuery() override;

private:
    std::unique_ptr<PeriodFilter> period_;
    std::unique_ptr<data::Query> scope_;
    std::unique_ptr<data::Query> issued_;
    QButtonGroup* sort_ = nullptr;
    widgets::DbGrid* scopeGrid_ = nullptr;
    widgets::DbGrid* issuedGrid_ = nullptr;
};

} // namespace tvx::registers
