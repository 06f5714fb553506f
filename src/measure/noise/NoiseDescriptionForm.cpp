#include "NoiseDescriptionForm.h"

#include "NoiseDescription.h"
#include "measure/common/DomainDescriptor.h"
#include "measure/common/PositionSession.h"

namespace tvx::measure::noise {

NoiseDescriptionForm::NoiseDescriptionForm(PositionSession& session, QWidget* parent)
    : DescriptionForm(session, noiseVariant(session.domain().code).title + QStringLiteral(" - opis stanowiska"),
                      parent)
{
    setObjectName(noiseVariant(session.domain().code).formNames[1]);
}

} // namespace tvx::measure::noise
