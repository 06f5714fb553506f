#pragma once
// TForm32

#include "platform/widgets/RecordDialog.h"

#include <array>
#include <memory>

class QLabel;
class QToolButton;

namespace tvx::data {
class Table;
}
namespace tvx::widgets {
class DbEdit;
class DbNavigator;
} // namespace tvx::widgets

namespace tvx::measure::noise {

struct NoiseVariant;

/// "Wyniki pomiaru widma hałasu": the octave-band levels of the current task
/// (HALWYNWIDMO, a detail of the task row, opened with the form and closed
/// with it), a navigator on them, and "Oblicz", which shows L A, L C, L LIN
/// and D CA with two decimals without storing anything. Closing with unsaved
/// changes asks the record form's question.
class NoiseOctaveBandsForm : public widgets::RecordDialog {
    Q_OBJECT
public:
    NoiseOctaveBandsForm(data::Table& tasks, const NoiseVariant& variant, QWidget* parent = nullptr);
    ~NoiseOctaveBandsForm() override;

    data::Table& spectrum() { return *spectrum_; }
    /// The level edit of band `band` (0 = 31,5 Hz ... 9 = 16 kHz).
    widgets::DbEdit* bandEdit(int band) const { return bands_[size_t(band)]; }
    /// The shown results: "L A", "L C", "L LIN", "D CA".
    QString shownResult(const QString& name) const;

    /// "Oblicz".
    void calculate();

private:
    std::unique_ptr<data::Table> spectrum_;
    std::array<widgets::DbEdit*, 10> bands_{};
    QLabel* la_ = nullptr;
    QLabel* lc_ = nullptr;
    QLabel* llin_ = nullptr;
    QLabel* dca_ = nullptr;
    widgets::DbNavigator* navigator_ = nullptr;
};

} // namespace tvx::measure::noise
