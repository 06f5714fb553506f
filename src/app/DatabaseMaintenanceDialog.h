#pragma once
// TForm3 (archive), TForm119 (restore), TForm121 (repair), TForm123 (pack)

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace tvx::db {
class DatabaseModule;
}

namespace tvx::app {

/// The four dialogs of "BAZA DANYCH": archive ("Kopiuj"), restore
/// ("Przywróć"), repair ("Napraw") and pack ("Pakuj") of the database in use,
/// each with the place it works on, a progress bar, its action, "Pomoc" and
/// "Zamknij". Messages and questions go through the Interaction service.
class DatabaseMaintenanceDialog : public QDialog {
    Q_OBJECT
public:
    enum class Operation { Archive, Restore, Repair, Pack };

    DatabaseMaintenanceDialog(db::DatabaseModule& database, Operation operation, QWidget* parent = nullptr);

    QLineEdit* location() const { return location_; }
    QPushButton* actionButton() const { return action_; }
    QProgressBar* progress() const { return progress_; }
    QListWidget* files() const { return files_; }

    /// The action button's work; returns true when it was done.
    bool run();

private:
    void chooseFolder();
    void showFiles();
    bool archive();
    bool restore();
    bool repair();
    bool pack();
    void setProgress(int percent);

    db::DatabaseModule& db_;
    Operation operation_;
    QLineEdit* location_ = nullptr;
    QListWidget* files_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* action_ = nullptr;
};

} // namespace tvx::app
