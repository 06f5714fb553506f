#include "DbDateEdit.h"

#include "ErrorHandling.h"
#include "platform/system/Interaction.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace tvx::widgets {

DbDateEdit::DbDateEdit(QWidget* parent) : QWidget(parent), link_(this, [this] { refresh(); })
{
    edit_ = new DbEdit(this);
    button_ = new QToolButton(this);
    button_->setObjectName(QStringLiteral("calendarButton"));
    button_->setText(QStringLiteral("..."));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(edit_, 1);
    layout->addWidget(button_);
    setFocusProxy(edit_);
    connect(button_, &QToolButton::clicked, this, &DbDateEdit::pickDate);
    refresh();
}

DbDateEdit::DbDateEdit(data::DataSet* dataSet, const QString& fieldName, QWidget* parent) : DbDateEdit(parent)
{
    bind(dataSet, fieldName);
}

void DbDateEdit::bind(data::DataSet* dataSet, const QString& fieldName)
{
    edit_->bind(dataSet, fieldName);
    link_.bind(dataSet, fieldName);
}

void DbDateEdit::refresh()
{
    button_->setEnabled(link_.isActive() && link_.canModify());
}

void DbDateEdit::pickDate()
{
    guarded([this] {
        if (!link_.isActive())
            return;
        // Text typed into the edit counts as the field's date for the picker.
        edit_->commit();
        const data::Field f = link_.field();
        const QDate start = f.isNull() ? QDate::currentDate() : f.asDate();
        QDate chosen;
        const bool picked = interaction().pickDate(start, chosen);
        link_.startEdit();
        if (picked)
            link_.field().setValue(chosen);
    });
}

} // namespace tvx::widgets
