#pragma once

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/data/Table.h"
#include "platform/widgets/ChoiceValue.h"
#include "platform/widgets/DbCheckBox.h"
#include "platform/widgets/DbComboBox.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/DbMemo.h"
#include "platform/widgets/DbRadioGroup.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

/// Driving the program's windows as a person does: keys typed into edits and
/// grid cells through their own editors, buttons clicked, modal windows
/// handled while they are open. The datasets behind the windows are only read.
namespace tvx::test::window {

/// Types `text` key by key into `w`; letters outside ASCII (Polish ones)
/// arrive as the key events a Polish keyboard sends.
inline void typeText(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128 && c.isPrint()) {
            QTest::keyClick(w, char(c.unicode()));
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &release);
        }
    }
}

/// Replaces the text of a line edit by `text` as typed: select all, then the keys.
inline void retype(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        typeText(edit, text);
}

/// Runs until `done` holds or `ms` pass, processing events.
inline bool waitFor(const std::function<bool()>& done, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

/// Opens a modal window with `open` (a click whose handler runs exec(), or
/// one that lets it run from the event loop) and hands it to `inside` as soon
/// as it shows; `inside` is expected to close it. A window left open is
/// closed after `limitMs` and the test fails. True when a window showed.
inline bool driveModal(const std::function<void()>& open, const std::function<void(QDialog*)>& inside,
                       int limitMs = 10000)
{
    QPointer<QWidget> before = QApplication::activeModalWidget();
    bool shown = false;
    bool finished = false;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (shown || !modal || modal == before)
            return;
        shown = true;
        poll.stop();
        QPointer<QWidget> w(modal);
        QTimer::singleShot(limitMs, [w] {
            if (w && w->isVisible()) {
                ADD_FAILURE() << "the window " << w->objectName().toStdString() << " was left open";
                w->close();
            }
        });
        inside(qobject_cast<QDialog*>(modal));
        finished = true;
    });
    poll.start();
    open();
    // A window opened from the event loop (after an ellipsis button) is handled there.
    waitFor([&] { return !shown || finished; }, limitMs);
    if (!shown)
        waitFor([&] { return shown && finished; }, 300);
    poll.stop();
    return shown;
}

/// The child tool button called `name` of `form`, visible; nullptr when none.
inline QToolButton* tool(QWidget* form, const QString& name)
{
    for (QToolButton* b : form->findChildren<QToolButton*>(name))
        if (b->isVisibleTo(form))
            return b;
    return nullptr;
}

inline void click(QWidget* form, const QString& name)
{
    QToolButton* b = tool(form, name);
    if (!b) {
        ADD_FAILURE() << "no button " << name.toStdString() << " in " << form->objectName().toStdString();
        return;
    }
    QTest::mouseClick(b, Qt::LeftButton);
}

/// The text a person types for `value` of field `def`: numbers with the
/// decimal comma, dates dd.MM.yyyy.
inline QString typedText(const data::FieldDef& def, const QVariant& value)
{
    return data::textOf(def, data::normalizedValue(def.type, value));
}

/// Sets `field` of `ds` to `value` through the control of `form` bound to it
/// (an edit, a date edit, a memo, a radio group, a check box, a combo box).
/// False when `form` has no such control that the user may change.
inline bool setThroughControl(QWidget* form, data::DataSet* ds, const QString& field, const QVariant& value)
{
    const int at = ds->fieldIndex(field);
    if (at < 0)
        return false;
    const data::FieldDef def = ds->fieldDefs().at(at);
    const auto mine = [&](data::DataSet* bound, const QString& name) {
        return bound == ds && name.compare(field, Qt::CaseInsensitive) == 0;
    };
    for (widgets::DbEdit* e : form->findChildren<widgets::DbEdit*>()) {
        if (!mine(e->dataSet(), e->fieldName()) || e->isReadOnly() || !e->isEnabled() ||
            !e->isVisibleTo(form))
            continue;
        retype(e, typedText(def, value));
        e->clearFocus();
        return true;
    }
    for (widgets::DbMemo* m : form->findChildren<widgets::DbMemo*>()) {
        if (!mine(m->dataSet(), m->fieldName()) || m->isReadOnly() || !m->isVisibleTo(form))
            continue;
        m->setFocus();
        m->selectAll();
        typeText(m, value.toString());
        return true;
    }
    for (widgets::DbRadioGroup* g : form->findChildren<widgets::DbRadioGroup*>()) {
        if (!mine(g->dataSet(), g->fieldName()) || !g->isVisibleTo(form))
            continue;
        // The button that stands for the value, as the group itself tells them apart.
        for (int i = 0; i < g->count(); ++i) {
            if (!g->button(i)->isEnabled())
                continue;
            g->button(i)->click();
            const QVariant now = ds->field(at).value();
            if (now == data::normalizedValue(def.type, value))
                return true;
        }
    }
    for (widgets::DbCheckBox* b : form->findChildren<widgets::DbCheckBox*>()) {
        if (!mine(b->dataSet(), b->fieldName()) || !b->isVisibleTo(form))
            continue;
        if (b->isChecked() != data::normalizedValue(def.type, value).toBool())
            b->click();
        return true;
    }
    for (widgets::DbComboBox* c : form->findChildren<widgets::DbComboBox*>()) {
        if (!mine(c->dataSet(), c->fieldName()) || !c->isVisibleTo(form))
            continue;
        const int i = c->findText(typedText(def, value));
        if (i < 0)
            continue;
        c->setCurrentIndex(i);
        Q_EMIT c->activated(i);
        return true;
    }
    return false;
}

/// Types `text` into cell (row, column) of `grid` through the cell's own
/// editor, as a person does after double-clicking it; the text the editor
/// shows afterwards, or a null string when the cell has no editor.
inline QString typeIntoCell(QAbstractItemView* grid, int row, int column, const QString& text)
{
    const QModelIndex index = grid->model()->index(row, column);
    grid->setCurrentIndex(index);
    QAbstractItemDelegate* delegate = grid->itemDelegateForIndex(index);
    std::unique_ptr<QWidget> editor(delegate->createEditor(grid->viewport(), QStyleOptionViewItem(), index));
    if (!editor)
        return QString();
    delegate->setEditorData(editor.get(), index);
    auto* edit = qobject_cast<QLineEdit*>(editor.get());
    auto* combo = qobject_cast<QComboBox*>(editor.get());
    if (combo && combo->isEditable())
        edit = combo->lineEdit();
    if (!edit && !combo)
        edit = editor->findChild<QLineEdit*>();
    QString shown;
    if (edit) {
        if (edit->isReadOnly())
            return QString();
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            typeText(edit, text);
        shown = edit->text();
    } else if (combo) {
        combo->setCurrentIndex(combo->findText(text));
        shown = combo->currentText();
    }
    delegate->setModelData(editor.get(), grid->model(), index);
    return shown;
}

/// The column of `grid` showing `field`; -1 when none.
inline int columnOf(widgets::DbGrid* grid, const QString& field)
{
    const QList<widgets::GridColumn>& columns = grid->dataModel()->columns();
    for (int c = 0; c < columns.size(); ++c)
        if (columns[c].field.compare(field, Qt::CaseInsensitive) == 0 && !grid->isColumnHidden(c))
            return c;
    return -1;
}

/// The text cell (row, column) of `grid` shows.
inline QString cellText(QAbstractItemView* grid, int row, int column)
{
    return grid->model()->index(row, column).data(Qt::DisplayRole).toString();
}

/// Clicks the "..." button of cell (row, column) of `grid` (a cell with an
/// ellipsis editor): the editor opens as on a double click and its button is pressed.
inline bool clickEllipsis(widgets::DbGrid* grid, int row, int column)
{
    const QModelIndex index = grid->model()->index(row, column);
    grid->setCurrentIndex(index);
    grid->edit(index);
    QToolButton* button = nullptr;
    for (QToolButton* b : grid->viewport()->findChildren<QToolButton*>(QStringLiteral("ellipsis")))
        if (b->isVisible())
            button = b;
    if (!button) {
        ADD_FAILURE() << "no \"...\" in column " << column << " of " << grid->objectName().toStdString();
        return false;
    }
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

/// Appends a row to `grid` from the keyboard: Insert in an empty grid, Down on its last row.
inline void appendFromKeyboard(widgets::DbGrid* grid)
{
    // Into the grid with the mouse first, as a person does.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
    grid->setFocus();
    const int rows = grid->model()->rowCount();
    if (rows == 0) {
        QTest::keyClick(grid, Qt::Key_Insert);
        return;
    }
    grid->setCurrentIndex(grid->model()->index(rows - 1, std::max(grid->currentIndex().column(), 0)));
    QTest::keyClick(grid, Qt::Key_Down);
}

} // namespace tvx::test::window
