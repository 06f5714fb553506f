#include "OrderSourceList.h"

#include "platform/widgets/DbGrid.h"
#include "platform/widgets/DbNavigator.h"
#include "platform/widgets/ErrorHandling.h"
#include "platform/widgets/RecordForm.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tvx::orders {

namespace {
const QString kField = QStringLiteral("SposobZgloszenia");
}

OrderSourceList::OrderSourceList(data::Connection& connection, Use use, QWidget* parent)
    : RecordDialog(parent), table_(connection, QStringLiteral("O_SPOSOBZGLOSZENIA"))
{
    setObjectName(QStringLiteral("TForm21"));
    setWindowTitle(QStringLiteral("Sposób zgłoszenia zlecenia"));
    widgets::setListSelection(false);
    table_.open();
    addRecordTable(&table_);

    grid_ = new widgets::DbGrid(&table_, {{kField, QStringLiteral("Sposób zgłoszenia zlecenia"), {}, 260}});
    grid_->setObjectName(QStringLiteral("grid"));
    grid_->setEditable(true);
    navigator_ = new widgets::DbNavigator(&table_, widgets::DbNavigator::allButtons());
    navigator_->setDeleteQuestion(QStringLiteral("Czy na pewno chcesz usunąć bieżący rekord ?"));

    auto* addAtEnd = new QToolButton;
    addAtEnd->setObjectName(QStringLiteral("addAtEnd"));
    addAtEnd->setText(QStringLiteral("+\u2193"));
    addAtEnd->setToolTip(QStringLiteral("Dodaj rekord na końcu"));
    addAtEnd->setStatusTip(addAtEnd->toolTip());
    addAtEnd->setFocusPolicy(Qt::NoFocus);
    connect(addAtEnd, &QToolButton::clicked, this,
            [this] { widgets::addAtEnd(table_, grid_, widgets::busyAddShortText()); });
    auto* close = new QPushButton(QStringLiteral("Zamknij"));
    close->setObjectName(QStringLiteral("close"));
    close->setToolTip(QStringLiteral("Zamknij formularz i przepisz  wybrany rekord."));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, [this] { closeWithSelection(true); });
    auto* cancel = new QPushButton(QStringLiteral("Anuluj"));
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setToolTip(QStringLiteral("Zamknij formularz."));
    cancel->setAutoDefault(false);
    cancel->setVisible(use == Use::Picker);
    connect(cancel, &QPushButton::clicked, this, [this] { closeWithSelection(false); });

    auto* top = new QHBoxLayout;
    top->addWidget(navigator_);
    top->addWidget(addAtEnd);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);
    setFixedSize(sizeHint().expandedTo(QSize(340, 320)));
}

QVariant OrderSourceList::currentValue()
{
    if (!table_.isOpen() || table_.isEmpty())
        return {};
    return table_.field(kField).value();
}

void OrderSourceList::closeWithSelection(bool chosen)
{
    widgets::setListSelection(chosen);
    // The closing question may keep the form open; then nothing was chosen yet.
    if (!close())
        widgets::setListSelection(false);
}

} // namespace tvx::orders
