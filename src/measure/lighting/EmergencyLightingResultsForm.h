#pragma once

#include "measure/common/ResultsForm.h"

namespace tvx::measure::lighting {

/// TForm87
/// "Oświetlenie ewakuacyjne - wyniki badań": the zones of a room with the
/// requirement of PN-EN 1838 each is judged against (choosing one of the four
/// points fills in its required values) and the computed mean, minimum,
/// maximum and ratio Emax/Emin with their uncertainties; the "..." of the
/// mean opens the zone's measuring points.
class EmergencyLightingResultsForm : public ResultsForm {
    Q_OBJECT
public:
    explicit EmergencyLightingResultsForm(PositionSession& session, QWidget* parent = nullptr);
    ~EmergencyLightingResultsForm() override;

    /// The points form of the current zone. Refuses a zone that cannot be
    /// stored or is not stored yet. Changed points leave the room not computed.
    void openPoints();

    enum Column { RodzajStrefy, Norma, NormaEsr, NormaEmin, NormaEmaxDoEmin, SrednieE };

protected:
    void copyResults() override;

private:
    quint64 fillHook_ = 0;
};

/// The requirement of `norma` written into the current zone of `zones` (being
/// edited): its required mean, minimum and ratio set or cleared as the point
/// of PN-EN 1838 gives them. A text that is none of the four points, exactly,
/// changes nothing. False when nothing was written.
bool fillRequirement(data::Table& zones, const QString& norma);

} // namespace tvx::measure::lighting
