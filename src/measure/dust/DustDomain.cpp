#include "measure/dust/DustDomain.h"

#include "measure/common/PositionsListForm.h"
#include "measure/common/ScopeLinePrintData.h"
#include "measure/dust/DustDescriptionForm.h"
#include "measure/dust/DustPrintouts.h"
#include "measure/dust/DustResultsForm.h"
#include "measure/dust/DustStationaryPrintouts.h"
#include "measure/dust/DustStationaryResultsForm.h"
#include "measure/dust/FibrePrintouts.h"
#include "measure/dust/FibreResultsForm.h"
#include "measure/kit/DomainCatalog.h"
#include "platform/print/Report.h"

namespace tvx::measure::dust {

namespace {

widgets::GridColumn column(const char* field, const char* title)
{
    return widgets::GridColumn{QLatin1String(field), QString::fromUtf8(title), {}, 0};
}

} // namespace

namespace {

/// What tells the three dust domains apart; everything else is shared.
struct DustSetup {
    const char* code;
    QString title; ///< the forms' titles begin with it
    QList<widgets::GridColumn> columns;
    const char* listForm;
    const char* descriptionForm;
    QString limitCaption;
    DomainDescriptor::FormFactory resultsForm;
    std::function<std::unique_ptr<print::Report>(const ScopeLinePrintData&)> protocol;
    std::function<std::unique_ptr<print::Report>(const ScopeLinePrintData&)> cards;
};

DomainDescriptor dustDomain(const DustSetup& setup)
{
    DomainDescriptor d(*domainCatalog().built(QLatin1String(setup.code)));
    const QString title = setup.title;
    d.listCaption = title + QStringLiteral("lista stanowisk");
    d.listColumns = setup.columns;
    const QString listName = QLatin1String(setup.listForm);
    d.listForm = [title, listName](PositionSession& session, QWidget* parent) -> std::unique_ptr<QDialog> {
        auto form = std::make_unique<PositionsListForm>(session, parent);
        form->setObjectName(listName);
        form->setWindowTitle(title + QStringLiteral("lista stanowisk"));
        return form;
    };
    const QString descriptionName = QLatin1String(setup.descriptionForm);
    const QString limit = setup.limitCaption;
    d.descriptionForm = [title, descriptionName, limit](PositionSession& session,
                                                        QWidget* parent) -> std::unique_ptr<QDialog> {
        auto form =
            std::make_unique<DustDescriptionForm>(session, title + QStringLiteral("opis stanowiska"), limit, parent);
        form->setObjectName(descriptionName);
        return form;
    };
    d.resultsForm = setup.resultsForm;
    const auto protocol = setup.protocol;
    const auto cards = setup.cards;
    d.printouts = {
        {QStringLiteral("Drukuj protokół z badań"),
         [protocol](PositionSession& session) { return protocol(loadScopeLinePrintData(session)); },
         Printout::Kind::Protocol},
        {QStringLiteral("Drukuj karty badań"),
         [cards](PositionSession& session) { return cards(loadScopeLinePrintData(session)); }, Printout::Kind::Cards},
    };
    return d;
}

template <class Form>
DomainDescriptor::FormFactory resultsFormOf()
{
    return [](PositionSession& session, QWidget* parent) -> std::unique_ptr<QDialog> {
        return std::make_unique<Form>(session, parent);
    };
}

const QString kRespirableLimit = QStringLiteral("Najwyższe dopuszczalne stężenia (pył respirabilny) [mg/m3]");

} // namespace

DomainDescriptor dustPersonalDomain()
{
    return dustDomain({"PD",
                       QStringLiteral("Pyły przemysłowe metoda dozymetrii indywidualnej - "),
                       {column("PylRodzaj", "Rodzaj pyłu"), column("CwC", "Cw całk. [mg/m3]"),
                        column("UCwC", "U (Cw całk.) [mg/m3]"), column("KCwC", "K (Cw całk.)"),
                        column("CwR", "Cw resp. [mg/m3]"), column("UCwR", "U (Cw resp.) [mg/m3]"),
                        column("KCwR", "K (Cw resp.)"), column("TeC", "Tp całk. [min]"),
                        column("TeR", "Tp resp. [min]"), column("MSK", "Śr. zmiana masy sączków kontr. [mg]")},
                       "TForm51",
                       "TForm52",
                       kRespirableLimit,
                       resultsFormOf<DustResultsForm>(),
                       &DustProtocol::build,
                       &DustCards::build});
}

DomainDescriptor dustStationaryDomain()
{
    return dustDomain({"PS",
                       QStringLiteral("Pyły przemysłowe metoda stacjonarna - "),
                       {column("PylRodzaj", "Rodzaj pyłu"), column("XgC", "Xgw całk. [mg/m3]"),
                        column("UXgC", "U (Xgw całk.) [mg/m3]"), column("KXgC", "K (Xgw całk.)"),
                        column("DGC", "DGw całk. [mg/m3]"), column("GGC", "GGw całk. [mg/m3]"),
                        column("XgR", "Xgw resp. [mg/m3]"), column("UXgR", "U (Xgw resp.) [mg/m3]"),
                        column("KXgR", "K (Xgw resp.)"), column("TeC", "Tp całk. [min]"),
                        column("TeR", "Tp resp. [min]")},
                       "TForm70",
                       "TForm71",
                       kRespirableLimit,
                       resultsFormOf<DustStationaryResultsForm>(),
                       &DustStationaryProtocol::build,
                       &DustStationaryCards::build});
}

DomainDescriptor fibreDomain()
{
    return dustDomain({"PW",
                       QStringLiteral("Pyły i włókna respirabilne metoda dozymetrii indywidualnej - "),
                       {column("PylRodzaj", "Rodzaj pyłu"), column("CwC", "Cw pył [mg/m3]"),
                        column("UCwC", "U (Cw pył) [mg/m3]"), column("KCwC", "K (Cw pył)"),
                        column("CwR", "Cw włókna [wł./cm3]"), column("UCwR", "U (Cw włókna) [wł./cm3]"),
                        column("KCwR", "K (Cw włókna)"), column("TeC", "Tp pył [min]"),
                        column("TeR", "Tp włókna [min]"), column("MSK", "Śr. zmiana masy sączków kontr. [mg]")},
                       "TForm129",
                       "TForm134",
                       QStringLiteral("NDS (włókna respirabilne) [wł./cm3]"),
                       resultsFormOf<FibreResultsForm>(),
                       &FibreProtocol::build,
                       &FibreCards::build});
}

QList<DomainDescriptor> dustDomains()
{
    return {dustPersonalDomain(), dustStationaryDomain(), fibreDomain()};
}

} // namespace tvx::measure::dust
