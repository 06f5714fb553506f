#pragma once

#include "platform/widgets/DataSetModel.h"
#include "platform/widgets/RecordDialog.h"

class QLabel;
class QLayout;
class QPlainTextEdit;
class QToolButton;
class QVBoxLayout;

namespace tvx::widgets {
class DbEdit;
class DbGrid;
class DbNavigator;
class DbRadioGroup;
} // namespace tvx::widgets

namespace tvx::measure {

class FormattedTable;
class PositionSession;

/// One column of a results grid and what kind of cell it holds.
struct ResultsColumn {
    enum class Kind {
        Description, ///< the task's text; a click lists it beside the panel
        ValueList,   ///< several values typed in one cell; filtered keys, listed on a click
        SignedValueList, ///< a value list whose readings may be negative ('-' kept)
        Input,       ///< one typed value
        Computed,    ///< filled by "Oblicz" only
    };
    widgets::GridColumn column;
    Kind kind = Kind::Input;
};

/// One grid of a results form: the rows of one detail table of the position.
struct ResultsGrid {
    QString table;   ///< a table directly below the positions; empty: the first
    QString caption; ///< the grid's title ("Ocena zgodności warunków pracy z NDS"); empty: none
    QList<ResultsColumn> columns;
    /// The navigator's question before deleting a row.
    QString deleteQuestion = QStringLiteral("Czy na pewno chcesz usunąć bieżący rekord ?");
};

/// The frame every domain's results form shares: a navigator on the result
/// rows, "Dodaj rekord na końcu", "Kopiuj wyniki", "Oblicz", "Pomoc" and
/// "Zamknij"; the grid of the rows (input columns editable, value-list
/// columns taking digits, spaces, ',' and ';' only, computed columns read-only
/// in the button-face colour); below it the panel "Wskaźniki narażenia na
/// stanowisku:" with the position's name, the domain's results and a memo
/// listing the items of the clicked value-list cell. The result rows are
/// opened with the form and closed with it; closing with unsaved changes asks
/// the record form's question. A domain's form derives from it, fills
/// resultsPanel() and implements calculate() and copyResults().
class ResultsForm : public widgets::RecordDialog {
    Q_OBJECT
public:
    ResultsForm(PositionSession& session, const QString& caption, const QList<ResultsColumn>& columns,
                const QString& helpFile, QWidget* parent = nullptr);
    /// A form with one grid per entry of `grids`, each with its own navigator
    /// and "Dodaj na końcu" (a domain with two sample lists under a position).
    ResultsForm(PositionSession& session, const QString& caption, const QList<ResultsGrid>& grids,
                const QString& helpFile, QWidget* parent = nullptr);
    ~ResultsForm() override;

    PositionSession& session() const { return session_; }
    FormattedTable& results() const;
    int gridCount() const { return int(grids_.size()); }
    widgets::DbGrid* grid(int index = 0) const { return grids_.at(index).grid; }
    widgets::DbNavigator* navigator(int index = 0) const { return grids_.at(index).navigator; }
    FormattedTable& rows(int index) const { return *grids_.at(index).rows; }
    QPlainTextEdit* memo() const { return memo_; }
    const QList<ResultsColumn>& columns(int index = 0) const { return grids_.at(index).columns; }

    /// "Dodaj rekord na końcu" of grid `index`.
    void addRowAtEnd(int index = 0);
    /// "Kopiuj wyniki": posts the row being edited, then the domain's copy form.
    void copyResultsClicked();
    /// "Oblicz", errors reported.
    void calculateClicked();
    /// What a click on a cell of `column` in row `row` (0-based) of grid
    /// `gridIndex` shows in the memo.
    void showCell(int row, int column, int gridIndex = 0);

    /// The labels showing the uncertainty sign ("(±" or "(+") of the result lines, in panel order.
    const QList<QLabel*>& signLabels() const { return signs_; }

    /// The position's edit of field `name` added by addPositionEdit(); nullptr when none.
    widgets::DbEdit* field(const QString& name) const;
    /// "Czas pobierania próbek powietrza:", when the form has it.
    widgets::DbRadioGroup* samplingTime() const { return samplingTime_; }

protected:
    /// One result line of the panel, every field read-only from the position:
    /// the caption, the value, then "(±" uncertainty ") unit" (the unit alone
    /// without an uncertainty field) and, when named, "Krotność normatywu"
    /// with the multiple.
    struct ResultLine {
        QString caption;
        QString value;
        QString uncertainty;
        QString multiple;
        QString unit;
        int captionWidth = 220;
        int valueWidth = 90;
    };
    void addResultLine(const ResultLine& line);
    /// A line of the panel with one read-only field and its unit (a duration).
    void addFieldLine(const QString& caption, const QString& field, const QString& unit, int captionWidth = 220);
    /// A captioned edit of the position's field `field` with its unit, added to `row`.
    widgets::DbEdit* addPositionEdit(QLayout* row, const QString& caption, const QString& field,
                                     const QString& unit, int width = 80);
    /// The choice "Czas pobierania próbek powietrza:" (CzasPobRow) and the
    /// exposure time (CzasEksp), added to `row`. The exposure time counts only
    /// when sampling was shorter than the exposure, so only then is it enabled.
    void addSamplingTimeChoice(QLayout* row, int editWidth = 80);
    /// The area of the panel where the domain shows the position's results.
    QVBoxLayout* resultsPanel() const { return panel_; }
    /// The area below grid `index`, for the position's inputs that belong to it.
    QVBoxLayout* gridArea(int index) const { return grids_.at(index).area; }
    /// "Oblicz": the shared first steps, then the domain's computation over
    /// the stored position and rows; warnings and the error are shown (the
    /// error's cell selected), a successful outcome is stored in one
    /// transaction and its notes shown. A domain overrides it only where its
    /// "Oblicz" truly differs.
    virtual void calculate();
    /// The domain's results copy form.
    virtual void copyResults() = 0;

private:
    struct Grid {
        FormattedTable* rows = nullptr;
        QList<ResultsColumn> columns;
        widgets::DbGrid* grid = nullptr;
        widgets::DbNavigator* navigator = nullptr;
        QVBoxLayout* area = nullptr;
    };
    Grid makeGrid(const ResultsGrid& described, int index);

    PositionSession& session_;
    QList<Grid> grids_;
    QString helpFile_;
    QPlainTextEdit* memo_ = nullptr;
    QVBoxLayout* panel_ = nullptr;
    QList<QLabel*> signs_;
    QList<widgets::DbEdit*> positionEdits_;
    widgets::DbRadioGroup* samplingTime_ = nullptr;
};

} // namespace tvx::measure
