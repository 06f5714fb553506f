#pragma once

#include "measure/common/ResultsCopyForm.h"
#include "measure/common/ResultsForm.h"

#include <functional>

namespace tvx::widgets {
class DbEdit;
class DbRadioGroup;
} // namespace tvx::widgets

namespace tvx::measure::chemical {

/// One line of the position's results: a value with its sign, uncertainty
/// and unit, and its multiple of the limit (none when `multiple` is empty).
struct ChemicalResultLine {
    QString caption;
    QString value;
    QString uncertainty;
    QString multiple;
};

/// What sets one chemical domain's results form apart: its grids and the
/// position's inputs and results around them.
struct ChemicalResultsLayout {
    QString objectName;   ///< "TForm58"
    QString methodPhrase; ///< "pobieranie próbek powietrza metodą dozymetrii indywidualnej"
    QString helpFile;     ///< "ChemiaDi.pdf"
    QList<ResultsGrid> grids;
    QStringList flows;               ///< per grid: the flow edited below it; empty for none
    bool samplingTimeChoice = false; ///< the choice "Czas pobierania próbek powietrza:" with the exposure time
    bool referenceConditions = false; ///< the conversion to 20 °C and 1013 hPa with temperature and pressure
    QString timeCaption;              ///< "Czas pobierania Tp="
    QString timeField;                ///< "TeC"
    QList<ChemicalResultLine> lines;
    std::function<ResultsCopyRule()> copyRule;
};

/// The results form of a chemical agent: the domain's grids, each with the
/// aspirator flow that belongs to it; the sampling-time choice with the
/// exposure time and the conversion to 20 °C and 1013 hPa with the
/// temperature and pressure where the domain has them; and the position's
/// results. Personal sampling (TForm58): the shift samples against NDS and
/// the short-term samples against NDSCh, with Cw and the two highest
/// short-term concentrations.
class ChemicalResultsForm : public ResultsForm {
    Q_OBJECT
public:
    ChemicalResultsForm(PositionSession& session, const ChemicalResultsLayout& layout, QWidget* parent = nullptr);
    /// Personal sampling (CD).
    explicit ChemicalResultsForm(PositionSession& session, QWidget* parent = nullptr);

    widgets::DbRadioGroup* conversion() const { return conversion_; }

protected:
    void copyResults() override;

private:
    widgets::DbEdit* addEdit(QLayout* row, const QString& caption, const QString& field, const QString& unit);
    void followChoices();

    std::function<ResultsCopyRule()> copyRule_;
    widgets::DbRadioGroup* conversion_ = nullptr;
};

/// The layout of personal sampling (CD).
ChemicalResultsLayout personalResultsLayout();

/// "Czy na pewno chcesz usunąć wiersz z tabeli "…" i wszystkie związane z nim wyniki z badań."
QString chemicalRowDeleteQuestion(const QString& grid);

} // namespace tvx::measure::chemical
