#pragma once

#include "ChemicalResultsForm.h"

namespace tvx::measure::chemical {

/// TForm66
/// "Czynniki chemiczne [agent], pobieranie próbek powietrza metodą
/// stacjonarną - wyniki badań": the results form of its layout whose "..." in
/// the exposure-time column of either grid opens the samples of that row.
class ChemicalStationaryResultsForm : public ChemicalResultsForm {
    Q_OBJECT
public:
    explicit ChemicalStationaryResultsForm(PositionSession& session, QWidget* parent = nullptr);

    /// The "..." of grid `gridIndex` (0: activities, 1: short processes):
    /// posts the row, refuses an empty or new one, opens its samples.
    void openSamples(int gridIndex);
};

} // namespace tvx::measure::chemical
