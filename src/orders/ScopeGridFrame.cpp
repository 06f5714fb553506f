#include "ScopeGridFrame.h"

#include "platform/data/Table.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>

namespace tvx::orders {

void enableForPostedLine(QWidget* widget, data::Table& lines)
{
    const auto followLine = [widget, &lines] {
        widget->setEnabled(lines.isOpen() && !lines.isEmpty() &&
                           lines.state() != data::DataSet::State::Insert);
    };
    QObject::connect(&lines, &data::DataSet::currentChanged, widget, followLine);
    QObject::connect(&lines, &data::DataSet::rowsReset, widget, followLine);
    QObject::connect(&lines, &data::DataSet::stateChanged, widget, followLine);
    followLine();
}

void layOutTitledGrid(QWidget* widget, QWidget* title, QWidget* navigator, QWidget* grid)
{
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* head = new QHBoxLayout;
    head->addWidget(title);
    head->addStretch(1);
    head->addWidget(navigator);
    layout->addLayout(head);
    layout->addWidget(grid, 1);
}

} // namespace tvx::orders
