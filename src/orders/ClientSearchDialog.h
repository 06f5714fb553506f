#pragma once
// TForm19

#include "ClientSearch.h"

#include <QDialog>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tvx::db {
class DatabaseModule;
}

namespace tvx::orders {

/// The client search "Znajdź klienta": the typed text, the field to search
/// ("Szukaj po:", short name preselected) and "Znajdź", which steps through
/// the hits making each the current client, or tells that there is none
/// ("Nie znaleziono rekordu zawierającego: ...") or no more ("Zakończono
/// przeszukiwanie."). "Zamknij" leaves the current client where the search
/// put it.
class ClientSearchDialog : public QDialog {
    Q_OBJECT
public:
    explicit ClientSearchDialog(db::DatabaseModule& database, QWidget* parent = nullptr);

    QLineEdit* textEdit() const { return text_; }
    /// The radio button of a field of "Szukaj po:".
    QRadioButton* fieldButton(ClientSearchField field) const;
    QPushButton* findButton() const { return find_; }
    const ClientSearch& search() const { return search_; }

    /// What "Znajdź" does.
    void find();

private:
    ClientSearch search_;
    QLineEdit* text_ = nullptr;
    QButtonGroup* fields_ = nullptr;
    QPushButton* find_ = nullptr;
};

} // namespace tvx::orders
