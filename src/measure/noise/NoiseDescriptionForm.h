#pragma once
// TForm29

#include "measure/common/DescriptionForm.h"

namespace tvx::measure::noise {

/// "Hałas słyszalny - opis stanowiska": the shared description of a noise position.
class NoiseDescriptionForm : public DescriptionForm {
    Q_OBJECT
public:
    explicit NoiseDescriptionForm(PositionSession& session, QWidget* parent = nullptr);
};

} // namespace tvx::measure::noise
