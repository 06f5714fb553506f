#include "OrderForm.h"

#include "RecordFields.h"
#include "OrderSourceList.h"
#include "db/DatabaseModule.h"
#include "platform/widgets/DbDateEdit.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbNavigator.h"
#include "platform/widgets/ErrorHandling.h"
#include "platform/widgets/RecordForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tvx::orders {

namespace {
const QString kSubmission = QStringLiteral("SposobZgloszenia");
}

OrderForm::OrderForm(db::DatabaseModule& database, QWidget* parent) : RecordDialog(parent), db_(database)
{
    setObjectName(QStringLiteral("TForm20"));
    setWindowTitle(QStringLiteral("Zlecenie"));
    data::Table* orders = &database.orders();
    addRecordTable(orders);

    auto textEdit = [this, orders](const char* field) {
        auto* e = new widgets::DbEdit(orders, QString::fromLatin1(field));
        e->setObjectName(QString::fromLatin1(field));
        edits_.append(e);
        return e;
    };
    auto dateEdit = [this, orders](const char* field) {
        auto* e = new widgets::DbDateEdit(orders, QString::fromLatin1(field));
        e->setObjectName(QString::fromLatin1(field));
        dates_.append(e);
        return e;
    };

    auto* submission = new QWidget;
    auto* submissionRow = new QHBoxLayout(submission);
    submissionRow->setContentsMargins(0, 0, 0, 0);
    submissionRow->setSpacing(2);
    submissionRow->addWidget(textEdit("SposobZgloszenia"), 1);
    pickSubmission_ = new QToolButton;
    pickSubmission_->setObjectName(QStringLiteral("pickSubmission"));
    pickSubmission_->setText(QStringLiteral("..."));
    connect(pickSubmission_, &QToolButton::clicked, this, &OrderForm::pickSubmissionMethod);
    submissionRow->addWidget(pickSubmission_);

    auto* top = new QGridLayout;
    top->setColumnMinimumWidth(1, 320);
    addFieldRow(top, QStringLiteral("Sposób zgłoszenia zlecenia"), submission, true);
    addFieldRow(top, QStringLiteral("Zgłaszający zlecenie"), textEdit("ZglaszajacyNazwisko"));
    addFieldRow(top, QStringLiteral("Zgłaszający telefon"), textEdit("ZglaszajocyTelefon"));
    widgets::DbDateEdit* received = dateEdit("DataPrzyjecia");
    received->edit()->setMaxLength(10);
    addFieldRow(top, QStringLiteral("Data zgłoszenia zlecenia"), received, true);
    addFieldRow(top, QStringLiteral("Numer zlecenia"), textEdit("NumerEwidencyjnyZlecania"), true);

    auto* frame = new QGroupBox;
    auto* framed = new QGridLayout(frame);
    framed->setColumnMinimumWidth(1, 320);
    addFieldRow(framed, QStringLiteral("Planowany termin realizacji"), dateEdit("TerminRealizacji"));
    addFieldRow(framed, QStringLiteral("Numer sprawozdania z badań"), textEdit("NumerSprawozdania"));
    addFieldRow(framed, QStringLiteral("Data sprawozdania z badań"), dateEdit("DataSprawozdanie"));

    auto* bottom = new QGridLayout;
    bottom->setColumnMinimumWidth(1, 320);
    addFieldRow(bottom, QStringLiteral("Uwagi"), textEdit("Uwagi"));

    navigator_ = new widgets::DbNavigator(orders, widgets::DbNavigator::Post | widgets::DbNavigator::Cancel);
    auto* close = new QPushButton(QStringLiteral("Zamknij"));
    close->setObjectName(QStringLiteral("close"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(navigator_);
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(frame);
    layout->addLayout(bottom);
    layout->addLayout(buttons);
    setFixedSize(sizeHint());
}

widgets::DbEdit* OrderForm::edit(const QString& field) const
{
    for (widgets::DbEdit* e : edits_)
        if (e->fieldName().compare(field, Qt::CaseInsensitive) == 0)
            return e;
    return nullptr;
}

widgets::DbDateEdit* OrderForm::dateEdit(const QString& field) const
{
    for (widgets::DbDateEdit* e : dates_)
        if (e->fieldName().compare(field, Qt::CaseInsensitive) == 0)
            return e;
    return nullptr;
}

void OrderForm::pickSubmissionMethod()
{
    widgets::guarded([this] {
        OrderSourceList list(db_.connection(), OrderSourceList::Use::Picker, this);
        list.exec();
        if (!widgets::listSelection())
            return;
        data::Table& order = db_.orders();
        if (!order.isEditing())
            order.edit();
        const QVariant chosen = list.currentValue();
        if (chosen.isNull())
            order.field(kSubmission).clear();
        else
            order.field(kSubmission).setValue(chosen);
    });
}

} // namespace tvx::orders
