#pragma once

#include "ChangeHistory.h"
#include "registers/RegisterListForm.h"

namespace tvx::history {

/// "Historia zmian" of one record (and, for a position, of its results): the
/// record's changes newest first with the old and the new value, the person,
/// the computer and the time; printed and exported to RTF as shown.
class RecordHistoryForm : public registers::RegisterListForm {
    Q_OBJECT
public:
    RecordHistoryForm(data::Connection& connection, const HistoryFilter& filter, QWidget* parent = nullptr);

    /// What the form, its printout and its document say they show.
    QString about() const;

    void printList() override;
    void exportList() override;

protected:
    void rebuildQuery() override;

private:
    HistoryFilter filter_;
};

} // namespace tvx::history
