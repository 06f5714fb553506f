#include "DbMemo.h"

#include "ErrorHandling.h"

#include <QScopedValueRollback>

namespace tvx::widgets {

DbMemo::DbMemo(QWidget* parent) : QPlainTextEdit(parent), link_(this, [this] { refresh(); })
{
    connect(this, &QPlainTextEdit::textChanged, this, &DbMemo::onTextChanged);
    refresh();
}

DbMemo::DbMemo(data::DataSet* dataSet, const QString& fieldName, QWidget* parent) : DbMemo(parent)
{
    bind(dataSet, fieldName);
}

void DbMemo::bind(data::DataSet* dataSet, const QString& fieldName)
{
    link_.bind(dataSet, fieldName);
}

void DbMemo::setForceReadOnly(bool on)
{
    forceReadOnly_ = on;
    refresh();
}

void DbMemo::refresh()
{
    if (writing_)
        return;
    QScopedValueRollback guard(writing_, true);
    const bool active = link_.isActive();
    setReadOnly(forceReadOnly_ || !active || !link_.canModify());
    const QString shown = active ? link_.field().asString() : QString();
    if (toPlainText() != shown)
        setPlainText(shown);
}

void DbMemo::onTextChanged()
{
    // setPlainText from refresh() lands here too; only the user's typing counts.
    if (writing_ || isReadOnly())
        return;
    const bool ok = guarded([this] {
        QScopedValueRollback guard(writing_, true);
        link_.startEdit();
        link_.field().setText(toPlainText());
    });
    if (!ok)
        refresh();
}

} // namespace tvx::widgets
