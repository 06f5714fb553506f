#include "measure/environment/EnvironmentDomain.h"

#include "measure/common/ScopeLinePrintData.h"
#include "measure/environment/EmissionDescriptionForm.h"
#include "measure/environment/EmissionProtocol.h"
#include "measure/kit/DomainCatalog.h"
#include "platform/print/Report.h"

namespace tvx::measure::environment {

DomainDescriptor environmentDomain()
{
    DomainDescriptor d(*domainCatalog().built(QStringLiteral("HZ")));
    d.listCaption = QStringLiteral("Emisja hałasu do środowiska od instalacji - opis.");
    d.descriptionEquipment = true;
    // One description per scope line: the description form is the first form.
    d.descriptionForm = [](PositionSession& session, QWidget* parent) -> std::unique_ptr<QDialog> {
        return std::make_unique<EmissionDescriptionForm>(session, parent);
    };
    d.listForm = d.descriptionForm;
    d.resultsForm = d.descriptionForm;
    d.printouts = {{QStringLiteral("Drukuj protokół z pomiarów"),
                    [](PositionSession& session) { return EmissionProtocol::build(loadScopeLinePrintData(session)); },
                    Printout::Kind::Protocol}};
    return d;
}

QList<DomainDescriptor> environmentDomains()
{
    return {environmentDomain()};
}

} // namespace tvx::measure::environment
