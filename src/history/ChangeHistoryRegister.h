#pragma once

#include "registers/RegisterListForm.h"

#include <memory>

class QComboBox;

namespace tvx::registers {
class PeriodFilter;
}

namespace tvx::history {

/// "Historia zmian" of the whole database ("BAZA DANYCH" / " Historia
/// zmian"): every change newest first; the filter chooses a person
/// ("Osoba:") and a period ("od:", "do"). Printed and exported as filtered.
class ChangeHistoryRegister : public registers::RegisterListForm {
    Q_OBJECT
public:
    explicit ChangeHistoryRegister(data::Connection& connection, QWidget* parent = nullptr);
    ~ChangeHistoryRegister() override;

    QComboBox* person() const { return person_; }
    registers::PeriodFilter& period() { return *period_; }
    /// What the list shows, as the printout and the document say it.
    QString about() const;

    void printList() override;
    void exportList() override;

protected:
    void checkFilter() override;
    void rebuildQuery() override;

private:
    QComboBox* person_ = nullptr;
    std::unique_ptr<registers::PeriodFilter> period_;
};

} // namespace tvx::history
