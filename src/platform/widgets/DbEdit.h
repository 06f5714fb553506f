#pragma once

#include "FieldLink.h"

#include <QLineEdit>

namespace tvx::widgets {

/// A one-line edit bound to a field. Unfocused it shows the field's display
/// text (its display format); focused, the plain text the user edits.
/// Typing puts the table into Edit. The typed text reaches the field at once
/// whenever it is a valid value of the field (always for text fields), and
/// at the latest when the edit loses focus or the table posts, where text
/// that is not a valid value refuses the post with the field's format error.
/// Read-only when bound to a Query, to a read-only table or field, or when
/// forced. The length limit is the size of a text field.
class DbEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DbEdit(QWidget* parent = nullptr);
    DbEdit(data::DataSet* dataSet, const QString& fieldName, QWidget* parent = nullptr);

    void bind(data::DataSet* dataSet, const QString& fieldName);
    data::DataSet* dataSet() const { return link_.dataSet(); }
    const QString& fieldName() const { return link_.fieldName(); }

    /// Keeps the edit read-only even where the field could be written.
    void setForceReadOnly(bool on);
    /// What the edit shows for an empty field while it is not being typed
    /// into (by default nothing): "Nie" for a flag that was never set.
    void setNullText(const QString& text);

    /// Writes text typed and not yet taken by the field; throws FormatError
    /// for text that is not a valid value. Nothing happens when nothing is pending.
    void commit();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void refresh();
    void onTextEdited(const QString& text);

    FieldLink link_;
    bool forceReadOnly_ = false;
    QString nullText_;
    bool pending_ = false; ///< typed text the field has not taken yet
    bool writing_ = false; ///< our own write: the table's signals must not reset the text
};

} // namespace tvx::widgets
