#pragma once
// TForm34

#include "measure/common/ResultsCopyForm.h"

namespace tvx::measure::noise {

/// "Kopiuj wyniki dla hałasu, ekspozycja 8 godzinna.": the shared results
/// copy over the positions of both noise domains; "Wklej" appends every task
/// row of the chosen position, as typed, the computed columns left empty.
class NoiseResultsCopyForm : public ResultsCopyForm {
    Q_OBJECT
public:
    explicit NoiseResultsCopyForm(PositionSession& session, QWidget* parent = nullptr);
};

} // namespace tvx::measure::noise
