#pragma once
// TPaswortF

#include <QDialog>

class QLineEdit;

namespace tvx::app {

/// "Hasło.": the program password prompt. No close box and no cancel: the
/// user types the password (or nothing) and presses "O.K.".
class PasswordDialog : public QDialog {
    Q_OBJECT
public:
    explicit PasswordDialog(QWidget* parent = nullptr);
    QString typed() const;
    /// Shows the prompt and returns what was typed (possibly empty).
    static QString ask(QWidget* parent = nullptr);

protected:
    void reject() override {} // Escape does not dismiss the prompt

private:
    QLineEdit* edit_;
};

} // namespace tvx::app
