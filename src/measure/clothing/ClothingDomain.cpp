#include "measure/clothing/ClothingDomain.h"

#include "measure/clothing/ClothingForm.h"
#include "measure/clothing/ClothingProtocol.h"
#include "measure/common/PositionsListForm.h"
#include "measure/common/ScopeLinePrintData.h"
#include "measure/kit/DomainCatalog.h"
#include "platform/print/Report.h"

#include <QToolButton>

namespace tvx::measure::clothing {

DomainDescriptor clothingDomain()
{
    DomainDescriptor d(*domainCatalog().built(QStringLiteral("IC")));
    d.listCaption = QStringLiteral("Izolacyjność cieplna odzieży - lista stanowisk");
    d.listColumns = {{QStringLiteral("CLO"), QStringLiteral("Izolacyjność  Icl [clo]"), {}, 0},
                     {QStringLiteral("UCLO"), QStringLiteral("U (Icl) [clo]"), {}, 0},
                     {QStringLiteral("CLOSI"), QStringLiteral("Izolacyjność  Icl [m2KW-1]"), {}, 0},
                     {QStringLiteral("UCLOSI"), QStringLiteral("U(Icl) [m2KW-1]"), {}, 0}};
    d.descriptionEquipment = false;
    d.listForm = [](PositionSession& session, QWidget* parent) -> std::unique_ptr<QDialog> {
        auto form = std::make_unique<PositionsListForm>(session, parent);
        form->setObjectName(QStringLiteral("TForm92"));
        // The position form is also the results form.
        if (auto* results = form->findChild<QToolButton*>(QStringLiteral("results")))
            results->hide();
        return form;
    };
    // One form describes the position and takes its items.
    d.descriptionForm = [](PositionSession& session, QWidget* parent) -> std::unique_ptr<QDialog> {
        return std::make_unique<ClothingForm>(session, parent);
    };
    d.resultsForm = d.descriptionForm;
    d.printouts = {
        {QStringLiteral("Drukuj protokół z badań"),
         [](PositionSession& session) { return ClothingProtocol::build(loadScopeLinePrintData(session)); },
         Printout::Kind::Protocol}};
    return d;
}

QList<DomainDescriptor> clothingDomains()
{
    return {clothingDomain()};
}

} // namespace tvx::measure::clothing
