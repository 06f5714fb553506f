#pragma once
// The import of a laboratory's directory of Paradox tables ("BAZA DANYCH" / " Importuj z Paradox")

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace tvx::db {
class DatabaseModule;
}

namespace tvx::app {

/// Imports a directory of Paradox tables into a new database file in a
/// folder the user names (never into the database in use, which holds
/// data), with a progress bar and the import's report. The new file is then
/// taken into use with " Przywróć" from that folder. Messages and folder
/// pickers go through the Interaction service.
class ParadoxImportDialog : public QDialog {
    Q_OBJECT
public:
    explicit ParadoxImportDialog(db::DatabaseModule& database, QWidget* parent = nullptr);

    QLineEdit* sourceFolder() const { return source_; }
    QLineEdit* targetFolder() const { return target_; }
    QPushButton* actionButton() const { return action_; }
    QProgressBar* progress() const { return progress_; }
    QPlainTextEdit* report() const { return report_; }

    /// The action button's work; returns true when the data were imported.
    bool run();

private:
    void choose(QLineEdit* into);

    db::DatabaseModule& db_;
    QLineEdit* source_ = nullptr;
    QLineEdit* target_ = nullptr;
    QPlainTextEdit* report_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* action_ = nullptr;
};

} // namespace tvx::app
