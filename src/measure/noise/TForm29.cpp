#include "TForm29.h"

namespace tvx::measure::noise {

TForm29::TForm29(PositionSession& session, QWidget* parent)
    : DescriptionForm(session, QStringLiteral("Hałas słyszalny - opis stanowiska"), parent)
{
    setObjectName(QStringLiteral("TForm29"));
}

} // namespace tvx::measure::noise
