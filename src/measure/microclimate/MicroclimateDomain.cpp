#include "MicroclimateDomain.h"

#include "MicroclimateDescriptionForm.h"
#include "MicroclimatePrintouts.h"
#include "MicroclimateResultsForm.h"
#include "measure/common/PositionsListForm.h"
#include "measure/common/ScopeLinePrintData.h"
#include "measure/kit/DomainCatalog.h"
#include "platform/print/Report.h"

namespace tvx::measure::microclimate {

namespace {

widgets::GridColumn column(const char* field, const char* title)
{
    return widgets::GridColumn{QLatin1String(field), QString::fromUtf8(title), {}, 0};
}

struct Names {
    const char* title;
    const char* list;
};

Names names(const QString& code)
{
    if (code == QLatin1String("MG"))
        return {"Środowiska gorące - wyznaczanie wskaźnika obciążenia termicznego WBGT", "TForm102"};
    if (code == QLatin1String("MU"))
        return {"Środowiska umiarkowane - wyznaczanie komfortu termicznego", "TForm108"};
    return {"Środowiska zimne- wyznaczanie i interpretacja stresu termicznego ", "TForm112"};
}

QList<widgets::GridColumn> listColumns(const QString& code)
{
    if (code == QLatin1String("MG"))
        return {column("WBGT", "WBGT [st.C]"), column("UWGBT", "U(WBGT) [st.C]"),
                column("WBGTodniesienia", "WBGT odniesienia [st.C]"), column("Metabolizm", "M [W/m2]"),
                column("Te", "Te [min]")};
    if (code == QLatin1String("MU"))
        return {column("PMV", "PMV"),         column("UPMV", "U(PMV)"),  column("PPD", "PPD [%]"),
                column("UPPD", "U(PPD) [%]"), column("To", "to [st.C]"), column("Te", "Te [min]")};
    return {};
}

} // namespace

DomainDescriptor microclimateDomain(const QString& code)
{
    DomainDescriptor d(*domainCatalog().built(code));
    const Names n = names(code);
    const QString title = QString::fromUtf8(n.title);
    d.listCaption = title + QStringLiteral(" - lista stanowisk");
    d.listColumns = listColumns(code);
    const QString listName = QLatin1String(n.list);
    d.listForm = [listName](PositionSession& session, QWidget* parent) -> std::unique_ptr<QDialog> {
        auto form = std::make_unique<PositionsListForm>(session, parent);
        form->setObjectName(listName);
        return form;
    };
    d.descriptionForm = [](PositionSession& session, QWidget* parent) -> std::unique_ptr<QDialog> {
        return std::make_unique<MicroclimateDescriptionForm>(session, parent);
    };
    d.resultsForm = [](PositionSession& session, QWidget* parent) -> std::unique_ptr<QDialog> {
        return std::make_unique<MicroclimateResultsForm>(session, parent);
    };
    d.printouts = {{QStringLiteral("Drukuj protokół z badań"),
                    [code](PositionSession& session) {
                        return measurementProtocol(loadScopeLinePrintData(session),
                                                   microclimateProtocol(code));
                    },
                    Printout::Kind::Protocol}};
    if (code != QLatin1String("MU"))
        d.printouts << Printout{QStringLiteral("Drukuj karty badań"),
                                [code](PositionSession& session) {
                                    return measurementCards(loadScopeLinePrintData(session),
                                                            microclimateCards(code));
                                },
                                Printout::Kind::Cards};
    return d;
}

QList<DomainDescriptor> microclimateDomains()
{
    return {microclimateDomain(QStringLiteral("MG")), microclimateDomain(QStringLiteral("MU")),
            microclimateDomain(QStringLiteral("MZ"))};
}

} // namespace tvx::measure::microclimate
