#pragma once

#include "platform/data/DataSet.h"

#include "platform/data/HookList.h"
#include "platform/data/Table.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace tvx::data {
class Table;
}

namespace tvx::widgets {

/// The binding of one data-aware control to one field of a dataset. It
/// calls the control's refresh whenever the dataset moves, refetches or
/// changes state, forgets a dataset that is destroyed, and answers the
/// questions every control asks: is there a field to show, may the user
/// change it, and how does a change start.
class FieldLink : public QObject {
    Q_OBJECT
public:
    /// `owner` is the control (the link's parent); `refresh` repaints it from the field.
    FieldLink(QObject* owner, std::function<void()> refresh);
    ~FieldLink() override;

    /// Binds to `dataSet`'s field `fieldName` (either may be empty) and refreshes.
    void bind(data::DataSet* dataSet, const QString& fieldName);

    data::DataSet* dataSet() const { return dataSet_; }
    /// The dataset as a Table, or nullptr (a Query is never written).
    data::Table* table() const;
    const QString& fieldName() const { return fieldName_; }

    /// True when the dataset is open and has the field.
    bool isActive() const;
    /// The field of the current record; only while isActive().
    data::Field field() const;

    /// True when the user may change the field: a writable Table and a field
    /// the program writes (not read-only, not a lookup, not the key).
    bool canModify() const;
    bool isEditing() const { return dataSet_ && dataSet_->isEditing(); }

    /// Puts the table into Edit unless it already edits or inserts; throws
    /// what the table throws (a read-only dataset, a closed table).
    void startEdit() const;

    /// Runs `hook` before the bound table posts, for as long as this link
    /// lives and stays bound to that table; throwing refuses the post.
    void setBeforePost(std::function<void()> hook);

private:
    void attachBeforePost();

    QPointer<data::DataSet> dataSet_;
    QString fieldName_;
    std::function<void()> refresh_;
    std::function<void()> beforePost_;
    QList<std::pair<QPointer<data::Table>, data::HookId>> hookedTables_;
};

} // namespace tvx::widgets
