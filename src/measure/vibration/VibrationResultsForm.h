#pragma once
// TForm38 (whole-body), TForm42 (hand-arm)

#include "measure/common/ResultsCopyForm.h"
#include "measure/common/ResultsForm.h"

class QLabel;

namespace tvx::measure::vibration {

/// "Drgania ogólne - wyniki badań" and "Drgania miejscowe - wyniki badań":
/// the tasks of a vibration position with their durations and the readings of
/// the three axes as value lists, the computed rms accelerations and partial
/// exposures; below them the position's daily exposures with their
/// uncertainties and multiples of the limits. Whole-body vibration has one
/// grid; hand-arm vibration two grids on the same tasks, one per hand, the
/// first hand's side written in its transducer location.
class VibrationResultsForm : public ResultsForm {
    Q_OBJECT
public:
    explicit VibrationResultsForm(PositionSession& session, QWidget* parent = nullptr);


protected:
    void copyResults() override;

private:
    void addWholeBodyPanel();
    void addHandArmPanel();
    void addExposureLine(const QString& caption, const QString& value, const QString& uncertainty,
                         const QString& multiple);

};

/// "Kopiuj wyniki" of a vibration position: the tasks of a position of the
/// same domain, their typed durations, locations and readings appended.
ResultsCopyRule vibrationCopyRule(const QString& code);

} // namespace tvx::measure::vibration
