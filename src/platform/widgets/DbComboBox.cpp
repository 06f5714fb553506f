#include "DbComboBox.h"

#include "ChoiceValue.h"
#include "ErrorHandling.h"

#include <QLineEdit>
#include <QScopedValueRollback>

namespace tvx::widgets {

DbComboBox::DbComboBox(Kind kind, QWidget* parent) : QComboBox(parent), link_(this, [this] { refresh(); })
{
    setEditable(kind == Kind::Editable);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < values_.size())
            writeCoded(values_[index]);
        else
            write(itemText(index));
    });
    if (QLineEdit* line = lineEdit())
        connect(line, &QLineEdit::textEdited, this, &DbComboBox::write);
    refresh();
}

void DbComboBox::bind(data::DataSet* dataSet, const QString& fieldName)
{
    link_.bind(dataSet, fieldName);
}

void DbComboBox::setItems(const QStringList& captions, const QStringList& values)
{
    setItems(captions);
    values_ = values;
    refresh();
}

void DbComboBox::setItems(const QStringList& items)
{
    QScopedValueRollback guard(writing_, true);
    values_.clear();
    clear();
    addItems(items);
    writing_ = false;
    refresh();
}

void DbComboBox::refresh()
{
    if (writing_)
        return;
    QScopedValueRollback guard(writing_, true);
    const bool active = link_.isActive();
    setEnabled(active && link_.canModify());
    const QString held = active ? link_.field().asString() : QString();
    if (isEditable()) {
        if (currentText() != held)
            setEditText(held);
    } else if (values_.isEmpty()) {
        setCurrentIndex(findText(held, Qt::MatchExactly));
    } else {
        int coded = -1;
        for (int i = 0; active && i < values_.size() && coded < 0; ++i)
            if (holdsChoice(link_.field(), values_[i]))
                coded = i;
        setCurrentIndex(coded);
    }
}

void DbComboBox::writeCoded(const QString& value)
{
    guarded([&] {
        QScopedValueRollback guard(writing_, true);
        link_.startEdit();
        writeChoice(link_.field(), value);
    });
    refresh();
}

void DbComboBox::write(const QString& text)
{
    const bool ok = guarded([&] {
        QScopedValueRollback guard(writing_, true);
        link_.startEdit();
        link_.field().setText(text);
    });
    // A list shows what the field took; an editable combo keeps the user's typing.
    if (!ok || !isEditable())
        refresh();
}

} // namespace tvx::widgets
