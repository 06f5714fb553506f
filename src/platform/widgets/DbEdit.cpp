#include "DbEdit.h"

#include "ErrorHandling.h"
#include "platform/data/DatabaseError.h"

#include <QScopedValueRollback>

namespace tvx::widgets {

DbEdit::DbEdit(QWidget* parent) : QLineEdit(parent), link_(this, [this] { refresh(); })
{
    connect(this, &QLineEdit::textEdited, this, &DbEdit::onTextEdited);
    connect(this, &QLineEdit::editingFinished, this, [this] { guarded([this] { commit(); }); });
    link_.setBeforePost([this] { commit(); });
    refresh();
}

DbEdit::DbEdit(data::DataSet* dataSet, const QString& fieldName, QWidget* parent) : DbEdit(parent)
{
    bind(dataSet, fieldName);
}

void DbEdit::bind(data::DataSet* dataSet, const QString& fieldName)
{
    pending_ = false;
    link_.bind(dataSet, fieldName);
}

void DbEdit::setForceReadOnly(bool on)
{
    forceReadOnly_ = on;
    refresh();
}

void DbEdit::setNullText(const QString& text)
{
    nullText_ = text;
    refresh();
}

void DbEdit::refresh()
{
    if (writing_)
        return;
    // Text the field refused stays in view while the record is still being
    // edited, so the user can correct it; any other change shows the field.
    if (pending_ && link_.isEditing())
        return;
    pending_ = false;
    const bool active = link_.isActive();
    setReadOnly(forceReadOnly_ || !active || !link_.canModify());
    int limit = 32767;
    if (active) {
        const data::Field f = link_.field();
        if (f.def().type == data::FieldType::Text && f.def().size > 0)
            limit = f.def().size;
        setMaxLength(limit);
        const bool editing = hasFocus() && !isReadOnly();
        const QString shown = editing ? f.asString() : f.isNull() ? nullText_ : f.displayText();
        if (text() != shown)
            setText(shown);
    } else {
        setMaxLength(limit);
        clear();
    }
    if (!hasFocus())
        setCursorPosition(0);
}

void DbEdit::onTextEdited(const QString& text)
{
    const bool ok = guarded([&] {
        QScopedValueRollback guard(writing_, true);
        link_.startEdit();
        pending_ = true;
        try {
            link_.field().setText(text);
            pending_ = false;
        } catch (const data::FormatError&) {
            // Half-typed numbers and dates are normal while typing; the text
            // is checked again when the user leaves the edit or posts.
        }
    });
    if (!ok) {
        // The table refused the change itself: show what it holds.
        pending_ = false;
        refresh();
    }
}

void DbEdit::commit()
{
    if (!pending_ || !link_.isActive() || !link_.isEditing())
        return;
    QScopedValueRollback guard(writing_, true);
    link_.field().setText(text());
    pending_ = false;
}

void DbEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (!pending_)
        refresh();
}

void DbEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (!pending_)
        refresh();
}

} // namespace tvx::widgets
