#pragma once
// TForm53: "Pyły przemysłowe metoda dozymetrii indywidualnej - wyniki badań".

#include "measure/common/ResultsForm.h"

namespace tvx::measure::dust {

/// The results form of personal dust sampling: the sampling rows with the
/// total-dust and the respirable filter of each, the flows, the silica
/// contents and the choice of sampling time below them; the control filters
/// in a grid of their own ("Sączki kontrolne"); the indices of both
/// fractions, their sampling times and the mean mass change of the control
/// filters.
class DustResultsForm : public ResultsForm {
    Q_OBJECT
public:
    explicit DustResultsForm(PositionSession& session, QWidget* parent = nullptr);

protected:
    void copyResults() override;
};

/// The sampling rows' columns and the control filters' columns, as the form shows them.
QList<ResultsGrid> dustPersonalGrids();

} // namespace tvx::measure::dust
