#pragma once
// TForm132

#include "reports/ReportProgress.h"
#include "reports/ReportTarget.h"

#include <QDialog>
#include <QPointer>

#include <functional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace tvx::db {
class DatabaseModule;
}

namespace tvx::reports {

/// The test report builder "Utwórz sprawozdanie z badań.": the file to write
/// ("Zapisz w:" with its "..." picker), "Utwórz sprawozdanie", the progress
/// list of the run and, while it runs, a progress bar (the main window's, when
/// given, else the form's own). What the report would lack (reportGaps) is
/// shown in the form from the start and heads the progress list of a run,
/// each gap marked "Brak". The work is assembleReport(); the form asks before
/// overwriting a file, shows the run's notices and offers to open the report.
class ReportBuilderForm : public QDialog {
    Q_OBJECT
public:
    ReportBuilderForm(db::DatabaseModule& database, const ReportTarget& target,
                      QProgressBar* statusBar = nullptr, QWidget* parent = nullptr);

    QLineEdit* pathEdit() const { return path_; }
    QTreeWidget* progressList() const { return list_; }
    QPushButton* createButton() const { return create_; }
    const ReportTarget& target() const { return target_; }
    /// What the report would lack, as the form shows it; empty when complete.
    const QStringList& gaps() const { return gaps_; }
    QLabel* gapsLabel() const { return gapsLabel_; }

    /// "...": the save dialog; a name without ".rtf" gets it.
    void choosePath();
    /// "Utwórz sprawozdanie": writes the report. False when nothing was
    /// written (the user kept an existing file). Errors are thrown.
    bool createReport();
    /// "Wydaj sprawozdanie": writes the report (the amendment after a
    /// change) and keeps it in the database as issued. False when nothing
    /// was written (the user kept an existing file). Errors are thrown.
    bool issueNow();
    /// "Zmień wydane sprawozdanie": records the reason typed, which unlocks the results.
    void changeIssued();
    QPushButton* issueButton() const { return issue_; }
    QPushButton* changeButton() const { return change_; }
    QLineEdit* reasonEdit() const { return reason_; }
    QLabel* issuedLabel() const { return issued_; }

private:
    bool mayWrite(const QString& path);
    void withProgress(const std::function<void(const ReportProgress&)>& run);
    ReportTarget draftTarget() const;
    void showIssued();
    void addStage(const QString& text);
    void markDone();

    db::DatabaseModule& db_;
    ReportTarget target_;
    QPointer<QProgressBar> statusBar_;
    QLineEdit* path_;
    QPushButton* create_;
    QLabel* notice_;
    QStringList gaps_;
    QLabel* gapsLabel_;
    QTreeWidget* list_;
    QProgressBar* ownBar_;
    QLabel* issued_;
    QLineEdit* reason_;
    QPushButton* change_;
    QPushButton* issue_;
};

/// "Sprawozdanie z badań (zbiorcze)": the builder for the current order of
/// `database`; nothing when there is no current order.
void showOrderReport(db::DatabaseModule& database, QProgressBar* statusBar, QWidget* parent);
/// "Sprawozdanie z badań": the builder for the current scope line, except for
/// clothing insulation (IC) and environmental noise (HZ), which get their message.
void showScopeLineReport(db::DatabaseModule& database, QProgressBar* statusBar, QWidget* parent);
/// The builder "Utwórz sprawozdanie z badań." (TForm133) for the current scope
/// line of `database`, opened from the environmental noise description.
void showEnvironmentReport(db::DatabaseModule& database, QWidget* parent);

} // namespace tvx::reports
