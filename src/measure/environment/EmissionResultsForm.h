#pragma once
// TForm83

#include "measure/environment/EmissionCalculator.h"
#include "platform/widgets/RecordDialog.h"

#include <memory>

class QLabel;

namespace tvx::widgets {
class DbGrid;
}

namespace tvx::measure {
class FormattedTable;
struct MethodSettings;
} // namespace tvx::measure

namespace tvx::measure::environment {

/// "Emisja hałasu do środowiska od instalacji - wyniki badań" for the current
/// measurement point: the day and the night grid of result rows (the LAK
/// cell's "..." opens the measurement editor), the point's day and night
/// indices, "Oblicz", "Pomoc" and "Zamknij". A stored change of the rows
/// leaves the point not computed.
class EmissionResultsForm : public widgets::RecordDialog {
    Q_OBJECT
public:
    EmissionResultsForm(data::Table& points, const MethodSettings& method, QWidget* parent = nullptr);
    ~EmissionResultsForm() override;

    FormattedTable& rows(Period period) const;
    widgets::DbGrid* grid(Period period) const;
    /// "Dodaj rekord na końcu" of a grid.
    void addRowAtEnd(Period period);
    /// The "..." of the LAK cell of the current row of `period`.
    void editReadings(Period period);
    /// "Oblicz", errors reported.
    void calculateClicked();
    /// The text a panel shows, by field of the point ("LAeqD", "TD"...).
    QString shown(const QString& field) const;

private:
    void calculate();
    void showPoint();
    void rowsChanged();

    data::Table& points_;
    std::unique_ptr<FormattedTable> day_, night_;
    widgets::DbGrid* dayGrid_ = nullptr;
    widgets::DbGrid* nightGrid_ = nullptr;
    QHash<QString, QLabel*> labels_;
    QLabel* heading_ = nullptr;
    QString pattern_;
    QString sign_;
    bool clearing_ = false;
};

} // namespace tvx::measure::environment
