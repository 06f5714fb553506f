#pragma once
// TForm67, TForm68

#include "platform/widgets/RecordDialog.h"

#include <memory>

namespace tvx::widgets {
class DbGrid;
class DbNavigator;
} // namespace tvx::widgets

namespace tvx::measure {
class FormattedTable;
class PositionSession;
} // namespace tvx::measure

namespace tvx::measure::chemical {

/// "Wyniki badań NDS" (TForm67) or "Wyniki badań NDSCh" (TForm68): the air
/// samples of the current activity or short process of a stationary-sampling
/// position (CHEMSTMAS or CHEMSTCHMAS, a detail of that row, opened with the
/// form and closed with it): sample number, sampling time, mass and the
/// concentration each post computes. A change of the samples leaves the
/// position's results not computed until "Oblicz" runs again.
class ChemicalSamplesForm : public widgets::RecordDialog {
    Q_OBJECT
public:
    /// `shortTerm` chooses the processes (NDSCh) over the activities (NDS).
    ChemicalSamplesForm(PositionSession& session, bool shortTerm, QWidget* parent = nullptr);
    ~ChemicalSamplesForm() override;

    FormattedTable& samples() { return *samples_; }
    widgets::DbGrid* grid() const { return grid_; }

    /// "Dodaj nowy wiersz tabeli": posts the row being edited, then appends.
    void addRow();

private:
    PositionSession& session_;
    std::unique_ptr<FormattedTable> samples_;
    widgets::DbGrid* grid_ = nullptr;
    widgets::DbNavigator* navigator_ = nullptr;
};

} // namespace tvx::measure::chemical
