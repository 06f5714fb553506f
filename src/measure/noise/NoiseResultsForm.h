#pragma once
// TForm31

#include "measure/common/ResultsForm.h"

class QLabel;

namespace tvx::measure::noise {

struct NoiseVariant;

/// "Hałas słyszalny - wyniki badań": the tasks of a noise position with their
/// durations and the measured L Aeq, L A,max and L C,peak value lists, the
/// computed task levels, and below them the position's L Aeq,Te, Te, L EX,8h,
/// L A,max and L C,peak with uncertainties and multiples of the limits. The
/// "..." of a task's description opens its spectrum (NoiseOctaveBandsForm); "Kopiuj wyniki"
/// opens NoiseResultsCopyForm. "Oblicz" computes with the real calculator and stores every
/// value, in the rows and in the position, only when the whole computation
/// succeeded.
class NoiseResultsForm : public ResultsForm {
    Q_OBJECT
public:
    /// The grid's columns.
    enum Column {
        Description,
        Durations,
        Levels,
        Maxima,
        Peaks,
        TaskLevel,
        Contribution,
        TaskMaximum,
        TaskPeak
    };

    explicit NoiseResultsForm(PositionSession& session, QWidget* parent = nullptr);

    /// The "..." of the task description: posts the row and opens its spectrum.
    void openSpectrum();

protected:
    void copyResults() override;

private:
    const NoiseVariant& variant_;
};

} // namespace tvx::measure::noise
