#pragma once

#include "measure/common/PositionsListForm.h"

namespace tvx::measure::noise {

/// "Hałas słyszalny - lista stanowisk": the positions list of a noise scope
/// line with its exposure levels, uncertainties and multiples of the limits.
class TForm30 : public PositionsListForm {
    Q_OBJECT
public:
    explicit TForm30(PositionSession& session, QWidget* parent = nullptr);
};

} // namespace tvx::measure::noise
