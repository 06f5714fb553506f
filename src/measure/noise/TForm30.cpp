#include "TForm30.h"

#include "NoiseDescription.h"
#include "measure/common/DomainDescriptor.h"
#include "measure/common/PositionSession.h"

namespace tvx::measure::noise {

TForm30::TForm30(PositionSession& session, QWidget* parent) : PositionsListForm(session, parent)
{
    setObjectName(noiseVariant(session.domain().code).formNames[0]);
}

} // namespace tvx::measure::noise
