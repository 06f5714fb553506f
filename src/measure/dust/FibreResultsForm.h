#pragma once
// TForm135: "Pyły i włókna respirabilne metoda dozymetrii indywidualnej - wyniki badań".

#include "measure/common/ResultsForm.h"

namespace tvx::measure::dust {

/// The results form of respirable dust and fibres: the dust filters, the
/// fibre counts and the control filters, each in its grid, the two flows and
/// the choice of sampling time; the dust's index in mg/m3 and the fibres'
/// in fibres/cm3, their sampling times and the control filters' mean.
class FibreResultsForm : public ResultsForm {
    Q_OBJECT
public:
    explicit FibreResultsForm(PositionSession& session, QWidget* parent = nullptr);

protected:
    void copyResults() override;
};

} // namespace tvx::measure::dust
