#include "NoisePositionsForm.h"

#include "NoiseDescription.h"
#include "measure/common/DomainDescriptor.h"
#include "measure/common/PositionSession.h"

namespace tvx::measure::noise {

NoisePositionsForm::NoisePositionsForm(PositionSession& session, QWidget* parent) : PositionsListForm(session, parent)
{
    setObjectName(noiseVariant(session.domain().code).formNames[0]);
}

} // namespace tvx::measure::noise
