#include "UncertaintyGroupBox.h"

#include "FormHelpers.h"
#include "platform/widgets/DbEdit.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace tvx::methods {

UncertaintyGroupBox::UncertaintyGroupBox(int number, data::Table& method, const QString& standardLabel,
                                         bool editable, QWidget* parent)
    : QGroupBox(parent), method_(method), standardLabel_(standardLabel), editable_(editable)
{
    const QString prefix = QStringLiteral("group%1").arg(number);
    setObjectName(prefix);
    auto* grid = new QGridLayout(this);
    label1_ = new QLabel;
    label2_ = new QLabel;
    unit1_ = new QLabel;
    unit2_ = new QLabel;
    value1_ = new widgets::DbEdit;
    value2_ = new widgets::DbEdit;
    label1_->setObjectName(prefix + QStringLiteral("Label1"));
    label2_->setObjectName(prefix + QStringLiteral("Label2"));
    unit1_->setObjectName(prefix + QStringLiteral("Unit1"));
    unit2_->setObjectName(prefix + QStringLiteral("Unit2"));
    value1_->setObjectName(prefix + QStringLiteral("Value1"));
    value2_->setObjectName(prefix + QStringLiteral("Value2"));
    value1_->setForceReadOnly(!editable);
    value2_->setForceReadOnly(!editable);
    budget_ = ui::button(QStringLiteral("Budżet"), QStringLiteral("Budżet niepewności"),
                         (prefix + QStringLiteral("Budget")).toLatin1().constData());
    grid->addWidget(label1_, 0, 0);
    grid->addWidget(value1_, 0, 1);
    grid->addWidget(unit1_, 0, 2);
    grid->addWidget(label2_, 1, 0);
    grid->addWidget(value2_, 1, 1);
    grid->addWidget(unit2_, 1, 2);
    grid->addWidget(budget_, 0, 3, 2, 1);
    budget_->setVisible(editable);
}

void UncertaintyGroupBox::apply(const UncertaintyGroup& group)
{
    group_ = group;
    setVisible(group.shown);
    if (!group.shown)
        return;
    setTitle(group.caption);
    label1_->setText(group.percent.label.isEmpty() ? standardLabel_ : group.percent.label);
    label2_->setText(group.units.label.isEmpty() ? standardLabel_ : group.units.label);
    unit1_->setText(group.percent.unit);
    unit2_->setText(group.units.unit);
    value1_->bind(&method_, group.percent.field);
    value2_->bind(&method_, group.units.field);
    budget_->setVisible(editable_ && group.budget != Budget::None);
}

} // namespace tvx::methods
