#include "TForm30.h"

namespace tvx::measure::noise {

TForm30::TForm30(PositionSession& session, QWidget* parent) : PositionsListForm(session, parent)
{
    setObjectName(QStringLiteral("TForm30"));
}

} // namespace tvx::measure::noise
