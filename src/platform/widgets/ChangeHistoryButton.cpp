#include "ChangeHistoryButton.h"

#include "ErrorHandling.h"
#include "platform/data/Connection.h"
#include "platform/data/Table.h"
#include "platform/system/Interaction.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace tvx::widgets {

namespace {

HistoryViewer& viewer()
{
    static HistoryViewer v;
    return v;
}

/// The box layout among `layout` and its nested layouts that holds `widget`, and its place there.
QBoxLayout* holding(QLayout* layout, QWidget* widget, int* at)
{
    if (!layout)
        return nullptr;
    const int i = layout->indexOf(widget);
    if (i >= 0) {
        *at = i;
        return qobject_cast<QBoxLayout*>(layout);
    }
    for (int k = 0; k < layout->count(); ++k)
        if (QBoxLayout* found = holding(layout->itemAt(k)->layout(), widget, at))
            return found;
    return nullptr;
}

QAbstractButton* closeButtonOf(QWidget* form)
{
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
        if (QString(b->text()).remove(QLatin1Char('&')) == QLatin1String("Zamknij"))
            return b;
    return nullptr;
}

} // namespace

void setHistoryViewer(HistoryViewer v)
{
    viewer() = std::move(v);
}

QAbstractButton* addHistoryButton(QWidget* form, data::Table* subject, bool withDetails)
{
    if (!viewer() || !subject || !subject->connection().schema().changeLog().isTracked(subject->tableName()))
        return nullptr;
    const QString hint = QStringLiteral("Pokaż historię zmian bieżącego rekordu.");
    QAbstractButton* close = closeButtonOf(form);
    QAbstractButton* button = nullptr;
    if (auto* tool = qobject_cast<QToolButton*>(close)) {
        auto* b = new QToolButton;
        b->setToolButtonStyle(tool->toolButtonStyle());
        b->setAutoRaise(tool->autoRaise());
        button = b;
    } else {
        auto* b = new QPushButton;
        b->setAutoDefault(false);
        button = b;
    }
    button->setText(QStringLiteral("Historia zmian"));
    button->setObjectName(QStringLiteral("historyButton"));
    button->setToolTip(hint);
    button->setStatusTip(hint);
    QPointer<data::Table> table(subject);
    QObject::connect(button, &QAbstractButton::clicked, form, [form, table, withDetails] {
        guarded([&] {
            if (!table || !table->isOpen() || table->isEmpty() || table->state() == data::Table::State::Insert) {
                interaction().inform(QStringLiteral("Rekord nie został jeszcze zapisany; nie ma historii zmian."));
                return;
            }
            viewer()(form, table->connection(), table->tableName(), table->currentRowId().toLongLong(), withDetails);
        });
    });
    int at = 0;
    QBoxLayout* row = close ? holding(close->parentWidget()->layout(), close, &at) : nullptr;
    if (row)
        row->insertWidget(at, button);
    else if (auto* top = qobject_cast<QBoxLayout*>(form->layout()))
        top->addWidget(button);
    else
        button->setParent(form);
    return button;
}

} // namespace tvx::widgets
