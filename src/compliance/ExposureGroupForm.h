#pragma once

#include "ExposureAssessment.h"
#include "ExposureGroupPrintout.h"
#include "ExposureGroupSchema.h"

#include <QDate>
#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;

namespace tvx::data {
class Connection;
class Table;
} // namespace tvx::data

namespace tvx::widgets {
class DbGrid;
}

namespace tvx::compliance {

class ProbabilityPlotWidget;

/// "Grupa narażenia jednorodnego": the client's similar exposure groups, the
/// chosen group's description, agent and limit, its results with their
/// sources (chosen from the client's positions or typed in), and "Oceń":
/// the tests' figures, the verdict, the log-probability plot and the next
/// measurement, which "Zapisz termin" hands to the due-date register.
class ExposureGroupForm : public QDialog {
    Q_OBJECT
public:
    ExposureGroupForm(data::Connection& connection, qint64 client, const QString& clientName,
                      std::optional<GroupDefaults> defaults = std::nullopt,
                      const QDate& today = QDate::currentDate(), QWidget* parent = nullptr);
    ~ExposureGroupForm() override;

    /// The group table (for the printout and the tests' view of the cursor).
    data::Table& groups() { return *groups_; }
    const AssessmentResult& lastAssessment() const { return result_; }
    /// What "Drukuj" prints for the current group and its last assessment.
    GroupSheet sheet() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildGroupPanel();
    QWidget* buildResultsPanel();
    QWidget* buildAssessmentPanel();
    void newGroup();
    void deleteGroup();
    void addFromPositions();
    void addTypedResult();
    void removeResult();
    void assessGroup();
    void saveDueDate();
    void print();
    void groupChanged();
    void showAssessment();
    void clearAssessment();
    /// Posts the group and its result being edited; false when there is no group.
    bool settle();

    data::Connection& connection_;
    qint64 client_;
    QString clientName_;
    std::optional<GroupDefaults> defaults_;
    QDate today_;
    std::unique_ptr<data::Table> groups_;
    std::unique_ptr<data::Table> results_;
    widgets::DbGrid* groupGrid_ = nullptr;
    widgets::DbGrid* resultGrid_ = nullptr;
    QComboBox* kind_ = nullptr;
    QLabel* unit_ = nullptr;
    QList<QLabel*> figures_;
    QLabel* verdict_ = nullptr;
    QLabel* warnings_ = nullptr;
    QLabel* interval_ = nullptr;
    QPushButton* saveDue_ = nullptr;
    ProbabilityPlotWidget* plot_ = nullptr;
    AssessmentInput input_;
    AssessmentResult result_;
    bool assessed_ = false;
    bool showingGroup_ = false;
};

} // namespace tvx::compliance
