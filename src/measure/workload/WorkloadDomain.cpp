#include "measure/workload/WorkloadDomain.h"

#include "measure/common/DescriptionForm.h"
#include "measure/common/PositionsListForm.h"
#include "measure/common/ScopeLinePrintData.h"
#include "measure/kit/DomainCatalog.h"
#include "measure/workload/WorkloadProtocol.h"
#include "measure/workload/WorkloadResultsForm.h"
#include "platform/print/Report.h"

namespace tvx::measure::workload {

namespace {

QList<widgets::GridColumn> listColumns()
{
    const struct {
        const char *field, *title;
    } columns[] = {
        {"MBWm", "Tempo metabolizmu brutto Mb [W/m2]"}, {"UMBWm", "U (Mb) [W/m2]"},
        {"MNWm", "Tempo metabolizmu netto Mn [W/m2]"},  {"UMNWm", "U (Mn) [W/m2]"},
        {"MBJ", "Wydatek energetyczny brutto Wb [kJ]"}, {"UMBJ", "U (Wb) [kJ]"},
        {"MNJ", "Wydatek energetyczny netto Wn [kJ]"},  {"UMNJ", "U (Wn) [kJ]"},
        {"Klasa", "Klasa poziomu metabolizmu"},
    };
    QList<widgets::GridColumn> out;
    for (const auto& c : columns)
        out << widgets::GridColumn{QLatin1String(c.field), QString::fromUtf8(c.title), {}, 0};
    return out;
}

} // namespace

DomainDescriptor workloadDomain(const QString& code)
{
    const bool tables = code == QLatin1String("WL");
    DomainDescriptor d(*domainCatalog().built(code));
    const QString title = tables ? QStringLiteral("Ocena wydatku energetycznego metodą tablicową")
                                 : QStringLiteral("Ocena wydatku energetycznego metodą wentylacji płuc");
    d.listCaption = title + QStringLiteral(" - lista stanowisk");
    d.listColumns = listColumns();
    d.descriptionEquipment = !tables;
    const QString listName = tables ? QStringLiteral("TForm98") : QStringLiteral("TForm94");
    d.listForm = [listName](PositionSession& session, QWidget* parent) -> std::unique_ptr<QDialog> {
        auto form = std::make_unique<PositionsListForm>(session, parent);
        form->setObjectName(listName);
        return form;
    };
    const QString descriptionName = tables ? QStringLiteral("TForm99") : QStringLiteral("TForm95");
    d.descriptionForm = [title, descriptionName](PositionSession& session,
                                                 QWidget* parent) -> std::unique_ptr<QDialog> {
        auto form =
            std::make_unique<DescriptionForm>(session, title + QStringLiteral(" - opis stanowiska"), parent);
        form->setObjectName(descriptionName);
        return form;
    };
    d.resultsForm = [](PositionSession& session, QWidget* parent) -> std::unique_ptr<QDialog> {
        return std::make_unique<WorkloadResultsForm>(session, parent);
    };
    d.printouts = {{QStringLiteral("Drukuj protokół z pomiarów"),
                    [code](PositionSession& session) {
                        return WorkloadProtocol::build(loadScopeLinePrintData(session), code);
                    },
                    Printout::Kind::Protocol}};
    return d;
}

QList<DomainDescriptor> workloadDomains()
{
    return {workloadDomain(QStringLiteral("WW")), workloadDomain(QStringLiteral("WL"))};
}

} // namespace tvx::measure::workload
