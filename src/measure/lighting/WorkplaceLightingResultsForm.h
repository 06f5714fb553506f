#pragma once

#include "measure/common/ResultsForm.h"

class QToolButton;

namespace tvx::measure::lighting {

/// TForm48
/// "Oświetlenie miejsc pracy - wyniki badań": the zones of a room, each with
/// its kind of lighting, its readings Ei, the requirement it is judged
/// against (picked from the lighting requirements with "Wprowadź", or copied
/// from another row) and its computed mean, uniformity and uncertainties.
class WorkplaceLightingResultsForm : public ResultsForm {
    Q_OBJECT
public:
    explicit WorkplaceLightingResultsForm(PositionSession& session, QWidget* parent = nullptr);

    /// The "..." of the requirement columns: the lighting requirements list;
    /// its "Wprowadź" copies the chosen requirement into the current zone (a
    /// new zone when the room has none).
    void pickRequirement();
    QToolButton* requirementMenuButton() const { return requirementMenu_; }

    /// Grid columns, for the delegates and the tests.
    enum Column { Strefa, RodzajOsw, Natezenie, NormaTyt, Okreslenie, NormaE, NormaU };

protected:
    void copyResults() override;

private:
    QToolButton* requirementMenu_ = nullptr;
};

} // namespace tvx::measure::lighting
