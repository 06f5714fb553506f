#pragma once

#include "platform/data/DataSet.h"

#include <QFlags>
#include <QPointer>
#include <QWidget>

#include <functional>

class QToolButton;

namespace tvx::data {
class Table;
}

namespace tvx::widgets {

/// The record navigator: a row of buttons first, prior, next, last, insert,
/// delete, edit, post and cancel, of which a form shows a subset, with the
/// program's hints. The buttons follow the dataset: moving is offered where
/// there is somewhere to go, insert, delete and edit while browsing a
/// writable table, post and cancel while a record is being edited. Delete
/// asks its question (when one is set) with "Tak" / "Nie" and deletes only
/// on "Tak". A Query can be moved through but never changed.
class DbNavigator : public QWidget {
    Q_OBJECT
public:
    enum Button {
        First = 0x001,
        Prior = 0x002,
        Next = 0x004,
        Last = 0x008,
        Insert = 0x010,
        Delete = 0x020,
        Edit = 0x040,
        Post = 0x080,
        Cancel = 0x100,
    };
    Q_DECLARE_FLAGS(Buttons, Button)
    static constexpr Buttons allButtons() { return Buttons(0x1ff); }
    /// The hint of the insert button in lists where the new row goes above the current one.
    static QString insertAboveHint() { return QStringLiteral("Wstaw rekord powyżej "); }
    /// The insert hint everywhere else.
    static QString addHint() { return QStringLiteral("Dodaj rekord "); }

    explicit DbNavigator(QWidget* parent = nullptr);
    DbNavigator(data::DataSet* dataSet, Buttons visible, QWidget* parent = nullptr);

    void setDataSet(data::DataSet* dataSet);
    data::DataSet* dataSet() const { return dataSet_; }

    void setVisibleButtons(Buttons visible);
    Buttons visibleButtons() const { return visible_; }

    /// The insert button's hint; insertAboveHint() unless set.
    void setInsertHint(const QString& hint);
    /// When true the insert button appends at the end instead of inserting above.
    void setInsertAppends(bool appends) { insertAppends_ = appends; }
    /// The delete question; empty (the default) deletes without asking.
    void setDeleteQuestion(const QString& question) { deleteQuestion_ = question; }

    /// Runs before a button's action; returning false skips the action.
    void setBeforeAction(std::function<bool(Button)> hook) { beforeAction_ = std::move(hook); }

    QToolButton* button(Button which) const;

    /// What pressing the button does (also when it is hidden); errors go to handleError.
    void trigger(Button which);

Q_SIGNALS:
    /// Emitted after a button's action was carried out (not when it was
    /// skipped, refused by the delete question or failed).
    void clicked(tvx::widgets::DbNavigator::Button which);

private:
    void refresh();
    bool run(Button which); ///< false when the action was skipped
    data::Table* table() const;

    QPointer<data::DataSet> dataSet_;
    QList<QPair<Button, QToolButton*>> buttons_;
    Buttons visible_ = allButtons();
    bool insertAppends_ = false;
    QString deleteQuestion_;
    std::function<bool(Button)> beforeAction_;
};

} // namespace tvx::widgets

Q_DECLARE_OPERATORS_FOR_FLAGS(tvx::widgets::DbNavigator::Buttons)
