/*
 * Adds the window side of the two lighting domains. Each descriptor starts from the domain already
 * built in the catalog under the same code. roomDomain adds the room list's caption, columns and
 * texts. Each domain then adds factories for its description form, results form and protocol
 * printout. The factories only capture what they need; the forms and reports are created later,
 * when the workflow calls them with a session.
 */
#include "LightingDomain.h"

#include "EmergencyLightingResultsForm.h"
#include "LightingProtocols.h"
#include "RoomDescriptionForms.h"
#include "WorkplaceLightingResultsForm.h"
#include "measure/common/PositionsListForm.h"
#include "measure/common/ScopeLinePrintData.h"
#include "measure/kit/DomainCatalog.h"
#include "platform/print/Report.h"

namespace tvx::measure::lighting {

namespace {

/// What both lighting domains' rooms share in the workflow.
DomainDescriptor roomDomain(const char* code, const char* caption, const char* listForm)
{
    // The catalog must already hold the built domain for this code, because the pointer it returns
    // is dereferenced without a check.
    DomainDescriptor d(*domainCatalog().built(QLatin1String(code)));
    d.listCaption = QString::fromUtf8(caption);
    d.listColumns = {{QStringLiteral("OpisPomieszczenia"), QStringLiteral("Opis pomieszczenia"), {}, 220},
                     {QStringLiteral("ProcesyPracy"), QStringLiteral("Prowadzone procesy pracy"), {}, 200},
                     {QStringLiteral("SystemPracy"), QStringLiteral("System pracy"), {}, 120}};
    d.deleteQuestion =
        QStringLiteral("Czy na pewno chcesz usunąć pomieszczenie i wszystkie związane z nim dane jak wyniki badań.");
    d.emptyListNotice = QStringLiteral("Wprowadź opis pomieszczenie, a następnie dodaj wyniki.");
    d.resultsHeading = QStringLiteral("Badane pomieszczenie:");
    // The form name is copied into a QString captured by value, so the factory keeps it after this
    // function returns.
    const QString name = QLatin1String(listForm);
    // Both domains use the shared positions list form; only its object name differs between them.
    d.listForm = [name](PositionSession& session, QWidget* parent) -> std::unique_ptr<QDialog> {
        auto form = std::make_unique<PositionsListForm>(session, parent);
        form->setObjectName(name);
        return form;
    };
    return d;
}

} // namespace

DomainDescriptor workplaceLightingDomain()
{
    DomainDescriptor d = roomDomain("OS", "Oświetlenie miejsc pracy - lista pomieszczeń", "TForm44");
    // Each call creates a new form owned by the caller through the unique_ptr.
    d.descriptionForm = [](PositionSession& session, QWidget* parent) -> std::unique_ptr<QDialog> {
        return std::make_unique<WorkplaceRoomForm>(session, parent);
    };
    d.resultsForm = [](PositionSession& session, QWidget* parent) -> std::unique_ptr<QDialog> {
        return std::make_unique<WorkplaceLightingResultsForm>(session, parent);
    };
    // The print data is loaded from the session each time the printout is chosen, so the protocol
    // shows what is stored at that moment.
    d.printouts = {{QStringLiteral("Drukuj protokół z pomiarów"),
                    [](PositionSession& session) {
                        return WorkplaceLightingProtocol::build(loadScopeLinePrintData(session));
                    },
                    Printout::Kind::Protocol}};
    return d;
}

DomainDescriptor emergencyLightingDomain()
{
    DomainDescriptor d = roomDomain("OE", "Oświetlenie ewakuacyjne - lista pomieszczeń", "TForm85");
    d.descriptionForm = [](PositionSession& session, QWidget* parent) -> std::unique_ptr<QDialog> {
        return std::make_unique<EmergencyRoomForm>(session, parent);
    };
    d.resultsForm = [](PositionSession& session, QWidget* parent) -> std::unique_ptr<QDialog> {
        return std::make_unique<EmergencyLightingResultsForm>(session, parent);
    };
    // The same single protocol printout as for workplace lighting, built by the emergency
    // protocol.
    d.printouts = {{QStringLiteral("Drukuj protokół z pomiarów"),
                    [](PositionSession& session) {
                        return EmergencyLightingProtocol::build(loadScopeLinePrintData(session));
                    },
                    Printout::Kind::Protocol}};
    return d;
}

QList<DomainDescriptor> lightingDomains()
{
    // Workplace lighting comes first, then emergency lighting.
    return {workplaceLightingDomain(), emergencyLightingDomain()};
}

} // namespace tvx::measure::lighting
