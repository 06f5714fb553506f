#pragma once
// TForm72: "Pyły przemysłowe metoda stacjonarna - wyniki badań".

#include "measure/common/ResultsForm.h"

namespace tvx::measure::dust {

/// The results form of stationary dust sampling: the activities with the
/// exposure time of each fraction ("..." opening that fraction's filter
/// samples) and their geometric means; the flow and silica content of each
/// fraction; the indices Xgw with DGw, GGw and the exposure times.
class DustStationaryResultsForm : public ResultsForm {
    Q_OBJECT
public:
    explicit DustStationaryResultsForm(PositionSession& session, QWidget* parent = nullptr);

    /// The "..." of a fraction's exposure time: posts the row, refuses an
    /// empty or new one, opens its samples of that fraction.
    void openSamples(bool respirable);

protected:
    void copyResults() override;
};

} // namespace tvx::measure::dust
