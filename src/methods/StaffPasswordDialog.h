#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace tvx::data {
class Connection;
class Table;
} // namespace tvx::data

namespace tvx::methods {

/// "Hasło osoby": gives a person of the staff list a password of their own,
/// changes it (their current password first) or, with an empty new one,
/// takes it away. Once anybody has a password the program asks at start who
/// works and their password.
class StaffPasswordDialog : public QDialog {
    Q_OBJECT
public:
    StaffPasswordDialog(data::Connection& connection, qint64 person, const QString& name, QWidget* parent = nullptr);

    QLineEdit* current() const { return current_; }
    QLineEdit* newPassword() const { return new_; }
    QLineEdit* repeated() const { return repeated_; }

    /// "Zapisz": checks and stores; false (with the message shown) when refused.
    bool save();

    /// Opens the dialog for the current person of `staff`, posting a person
    /// being typed first.
    static void editFor(data::Table& staff, QWidget* parent);

private:
    data::Connection& connection_;
    qint64 person_;
    bool had_;
    QLineEdit* current_;
    QLineEdit* new_;
    QLineEdit* repeated_;
};

} // namespace tvx::methods
