#include "RecordDialog.h"

#include "ChangeHistoryButton.h"
#include "platform/data/Table.h"

#include <QScopedValueRollback>

namespace tvx::widgets {

RecordDialog::RecordDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

void RecordDialog::addRecordTable(data::Table* table)
{
    if (table && !tables_.contains(table))
        tables_.append(table);
}

bool RecordDialog::mayClose()
{
    QList<data::Table*> tables;
    for (const QPointer<data::Table>& t : std::as_const(tables_))
        if (t)
            tables.append(t.data());
    return confirmClose(tables, question_);
}

void RecordDialog::setHistorySubject(data::Table* table, bool withDetails)
{
    historyTable_ = table;
    historyDetails_ = withDetails;
}

void RecordDialog::showEvent(QShowEvent* event)
{
    if (!historyOffered_) {
        historyOffered_ = true;
        data::Table* subject = historyTable_ ? historyTable_.data() : tables_.isEmpty() ? nullptr : tables_.first().data();
        addHistoryButton(this, subject, historyDetails_);
    }
    QDialog::showEvent(event);
}

void RecordDialog::done(int result)
{
    // accept(), reject() and the close box (through reject()) all end here.
    // A second close while the question is open is the same close.
    if (asking_)
        return;
    {
        QScopedValueRollback guard(asking_, true);
        if (!mayClose())
            return;
    }
    QDialog::done(result);
}

} // namespace tvx::widgets
