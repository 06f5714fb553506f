#pragma once
// TForm128

#include "platform/data/Table.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace tvx::db {
class DatabaseModule;
}

namespace tvx::app {

/// "Opcje": where the database lies (local, network directory, alias), the
/// reminders of the settings record, and the program password.
class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    OptionsDialog(db::DatabaseModule& database, QWidget* parent = nullptr);
    ~OptionsDialog() override;

    data::Table& settingsRecord() { return settings_; }
    QTabWidget* tabs() const { return tabs_; }
    QRadioButton* localRadio() const { return local_; }
    QRadioButton* networkRadio() const { return network_; }
    QLineEdit* directoryEdit() const { return directory_; }
    QLineEdit* currentPassword() const { return current_; }
    QLineEdit* newPassword() const { return new_; }
    QLineEdit* repeatedPassword() const { return repeated_; }

    /// "Lokalna" / "Sieciowa": sets the in-memory network flag and the enabled state.
    void chooseNetwork(bool network);
    /// The "..." of the database directory: the folder picker.
    void browseDatabaseDirectory();
    /// The "..." of the archive directory: the folder picker, written into the record.
    void browseArchiveDirectory();
    /// "Nawiąż , sprawdź połączenie".
    void testConnection();
    /// "Zaawansowane": the alias dialog.
    void openAdvanced();
    /// An up/down click on an interval field: up adds a day, down takes one
    /// away only while the interval is 2 or more.
    void stepInterval(const QString& field, int delta);
    /// "Sprawdź hasło"; with `announce` a passed check says "Haslo poprawne".
    bool checkPassword(bool announce);
    /// "Zamknij": save the record (after asking), the location and the password, then close.
    void saveAndClose();

    void done(int result) override;

private:
    QWidget* buildDatabaseTab();
    QWidget* buildGeneralTab();
    QWidget* buildPasswordTab();
    void updateEnabled();
    static QString withoutTrailingSeparator(const QString& path);

    db::DatabaseModule& db_;
    data::Table settings_;
    QTabWidget* tabs_ = nullptr;
    QRadioButton* local_ = nullptr;
    QRadioButton* network_ = nullptr;
    QLineEdit* directory_ = nullptr;
    QPushButton* browse_ = nullptr;
    QLineEdit* current_ = nullptr;
    QLineEdit* new_ = nullptr;
    QLineEdit* repeated_ = nullptr;
};

} // namespace tvx::app
