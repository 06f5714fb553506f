#pragma once
// TForm6

#include "LimitValueSearch.h"

#include <QDialog>

class QLineEdit;

namespace tvx::methods {

/// The search dialog "Znajdź" of the limit value list.
class LimitValueSearchDialog : public QDialog {
    Q_OBJECT
public:
    LimitValueSearchDialog(data::Connection& connection, data::Table& limits, const QString& filter,
           const QVariantList& params, QWidget* parent = nullptr);

    QLineEdit* textEdit() const { return text_; }
    /// "Znajdź": the next hit, or the message that there is none.
    void findNext();

private:
    LimitValueSearch search_;
    QLineEdit* text_ = nullptr;
};

} // namespace tvx::methods
