#include "NoiseDomain.h"

#include "NoiseDescription.h"
#include "NoiseDescriptionForm.h"
#include "NoisePositionsForm.h"
#include "NoiseResultsForm.h"
#include "NoiseProtocol.h"
#include "NoiseCards.h"
#include "measure/common/ScopeLinePrintData.h"
#include "measure/kit/DomainCatalog.h"
#include "platform/print/Report.h"

namespace tvx::measure::noise {

namespace {

QList<widgets::GridColumn> listColumns(const NoiseVariant& v)
{
    const auto column = [](const char* field, const QString& title) {
        return widgets::GridColumn{QLatin1String(field), title, {}, 0};
    };
    const auto text = [](const char* t) { return QString::fromUtf8(t); };
    return {column("LEX8h", v.listSymbol + QStringLiteral(" [dB]")),
            column("ULEX8h", QStringLiteral("U (%1) [dB]").arg(v.listSymbol)),
            column("KLEX8h", QStringLiteral("K (%1)").arg(v.listSymbol)),
            column("LMaks", text("L A,max [dB]")),
            column("ULMaks", text("U (L A,max) [dB]")),
            column("KLMaks", text("K (L A,max)")),
            column("LCPIK", text("L C,peak [dB]")),
            column("ULCPIK", text("U (L c,peak) [dB]")),
            column("KLCPIK", text("K (L C,peak)")),
            column("LAEQTe", text("L A,eq,Te [dB]")),
            column("ULAEQTe", text("U (L A,eq,Te) [dB]")),
            column("Te", text("Te [min]"))};
}

template <class Form> DomainDescriptor::FormFactory form()
{
    return [](PositionSession& session, QWidget* parent) -> std::unique_ptr<QDialog> {
        return std::make_unique<Form>(session, parent);
    };
}

} // namespace

DomainDescriptor noiseDomain(const QString& code)
{
    const NoiseVariant& v = noiseVariant(code);
    DomainDescriptor d(*domainCatalog().built(v.code));
    d.listCaption = v.title + QStringLiteral(" - lista stanowisk");
    d.listColumns = listColumns(v);
    d.listForm = form<NoisePositionsForm>();
    d.descriptionForm = form<NoiseDescriptionForm>();
    d.resultsForm = form<NoiseResultsForm>();
    d.printouts = {
        {QStringLiteral("Drukuj protokół z badań"),
         [&v](PositionSession& session) { return NoiseProtocol::build(loadScopeLinePrintData(session), v); },
         Printout::Kind::Protocol},
        {QStringLiteral("Drukuj karty badań"),
         [&v](PositionSession& session) { return NoiseCards::build(loadScopeLinePrintData(session), v); },
         Printout::Kind::Cards},
    };
    return d;
}

QList<DomainDescriptor> noiseDomains()
{
    return {noiseDomain(QStringLiteral("HS")), noiseDomain(QStringLiteral("HW"))};
}

} // namespace tvx::measure::noise
