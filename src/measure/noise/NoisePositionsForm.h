#pragma once
// TForm30

#include "measure/common/PositionsListForm.h"

namespace tvx::measure::noise {

/// "Hałas słyszalny - lista stanowisk": the positions list of a noise scope
/// line with its exposure levels, uncertainties and multiples of the limits.
class NoisePositionsForm : public PositionsListForm {
    Q_OBJECT
public:
    explicit NoisePositionsForm(PositionSession& session, QWidget* parent = nullptr);
};

} // namespace tvx::measure::noise
