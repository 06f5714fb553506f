#pragma once
// TForm104 (hot), TForm110 (moderate), TForm114 (cold)

#include "measure/common/ResultsCopyForm.h"
#include "measure/common/ResultsForm.h"

namespace tvx::measure::microclimate {

/// "… - wyniki badań" of a microclimate position: the activities with their
/// duration and the readings of each quantity at head, abdomen and ankle
/// height (negative temperatures allowed; the head and ankle columns hidden
/// for a homogeneous environment), the values computed per activity, and below
/// them the position's results.
class MicroclimateResultsForm : public ResultsForm {
    Q_OBJECT
public:
    explicit MicroclimateResultsForm(PositionSession& session, QWidget* parent = nullptr);

protected:
    void copyResults() override;

private:
    /// The width of every caption of the panel.
    int captionWidth() const;
    void addHotPanel();
    void addModeratePanel();
    void addColdPanel();
};

/// "Kopiuj wyniki dla oceny środowisk cieplnych" (TForm107) into a position of `code`.
ResultsCopyRule microclimateCopyRule(const QString& code);

} // namespace tvx::measure::microclimate
