#pragma once

#include "measure/common/DescriptionForm.h"

namespace tvx::measure::noise {

/// "Hałas słyszalny - opis stanowiska": the shared description of a noise position.
class TForm29 : public DescriptionForm {
    Q_OBJECT
public:
    explicit TForm29(PositionSession& session, QWidget* parent = nullptr);
};

} // namespace tvx::measure::noise
