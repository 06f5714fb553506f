#include "RecordFields.h"

#include <QGridLayout>
#include <QLabel>

namespace tvx::orders {

void addFieldRow(QGridLayout* grid, const QString& caption, QWidget* control, bool mandatory)
{
    const int row = grid->rowCount();
    auto* label = new QLabel(caption);
    label->setBuddy(control);
    grid->addWidget(label, row, 0);
    grid->addWidget(control, row, 1);
    if (mandatory) {
        auto* mark = new QLabel(QStringLiteral("*)"));
        mark->setObjectName(QStringLiteral("mandatoryMark"));
        grid->addWidget(mark, row, 2);
    }
}

} // namespace tvx::orders
