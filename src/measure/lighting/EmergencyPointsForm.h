#pragma once
// TForm89

#include "platform/widgets/RecordDialog.h"

#include <memory>

class QLabel;

namespace tvx::data {
class Table;
}
namespace tvx::widgets {
class DbGrid;
}

namespace tvx::measure::lighting {

/// "Wyniki pomiarów oświetlenia ewakuacyjnego w punktach pomiarowych.": the
/// measuring points of one zone, rows added in the grid itself; below it the
/// mean of the points as they stand. Closing posts the point being edited
/// ("Zamknij") or asks the record form's question (the close box).
class EmergencyPointsForm : public widgets::RecordDialog {
    Q_OBJECT
public:
    EmergencyPointsForm(data::Table& zones, QWidget* parent = nullptr);
    ~EmergencyPointsForm() override;

    data::Table& points() const { return *points_; }
    widgets::DbGrid* grid() const { return grid_; }
    /// The mean of the stored points, as shown ("" without points).
    QString meanText() const;
    /// "Zamknij": posts the point being edited, then closes.
    void closeClicked();
    /// Whether a point was stored or deleted while the form was open.
    bool changed() const { return changed_; }

private:
    void showMean();

    std::unique_ptr<data::Table> points_;
    widgets::DbGrid* grid_ = nullptr;
    QLabel* mean_ = nullptr;
    bool changed_ = false;
};

} // namespace tvx::measure::lighting
