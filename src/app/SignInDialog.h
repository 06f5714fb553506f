#pragma once
// TLogowanie

#include "db/StaffAccounts.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLineEdit;

namespace tvx::app {

/// What the person signing in chose: which account (its place in the list) and the password typed.
struct SignInAnswer {
    int account = 0;
    QString password;
};

/// "Logowanie.": the person (from the staff who have a password) and their
/// password; "O.K." signs in, "Anuluj" ends the program.
class SignInDialog : public QDialog {
    Q_OBJECT
public:
    explicit SignInDialog(const QList<db::StaffAccount>& accounts, QWidget* parent = nullptr);
    QComboBox* person() const { return person_; }
    QLineEdit* password() const { return password_; }
    SignInAnswer answer() const;

    /// Shows the dialog; nothing when the person cancelled.
    static std::optional<SignInAnswer> ask(const QList<db::StaffAccount>& accounts, QWidget* parent = nullptr);

private:
    QComboBox* person_;
    QLineEdit* password_;
};

} // namespace tvx::app
