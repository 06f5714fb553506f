#pragma once

#include "FieldLink.h"

#include <QPlainTextEdit>

namespace tvx::widgets {

/// A multi-line text bound to a memo or text field. Typing puts the table
/// into Edit and every change reaches the field at once. Read-only under the
/// same rules as DbEdit.
class DbMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit DbMemo(QWidget* parent = nullptr);
    DbMemo(data::DataSet* dataSet, const QString& fieldName, QWidget* parent = nullptr);

    void bind(data::DataSet* dataSet, const QString& fieldName);
    data::DataSet* dataSet() const { return link_.dataSet(); }
    const QString& fieldName() const { return link_.fieldName(); }
    void setForceReadOnly(bool on);

private:
    void refresh();
    void onTextChanged();

    FieldLink link_;
    bool forceReadOnly_ = false;
    bool writing_ = false;
};

} // namespace tvx::widgets
