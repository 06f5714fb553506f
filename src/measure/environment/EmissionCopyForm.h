#pragma once
// TForm82

#include "platform/data/Query.h"

#include <QDialog>

namespace tvx::widgets {
class DbGrid;
}
namespace tvx::measure {
class PositionSession;
}

namespace tvx::measure::environment {

/// "Kopiuj dane emisji  hałasu do środowiska od instalacji i urządzeń.": the
/// plant descriptions of every client's HZ scope lines. "Wklej" copies the
/// chosen one (its fields, sources and points, without the night weather and
/// the results) into the session's scope line and closes.
class EmissionCopyForm : public QDialog {
    Q_OBJECT
public:
    explicit EmissionCopyForm(PositionSession& session, QWidget* parent = nullptr);
    ~EmissionCopyForm() override;

    data::Query& descriptions() { return descriptions_; }
    /// "Wklej".
    void paste();

private:
    PositionSession& session_;
    data::Query descriptions_;
    widgets::DbGrid* grid_ = nullptr;
};

} // namespace tvx::measure::environment
