#include "OrderRegisterForm.h"

#include "PeriodFilter.h"
#include "RegisterDomainTexts.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "platform/print/PrintPath.h"
#include "platform/print/Report.h"
#include "platform/system/StoredDate.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/GridColumns.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace tvx::registers {

namespace {

QString dateText(const QVariant& v)
{
    return formats::storedDate(v, QString());
}

} // namespace

OrderRegisterForm::OrderRegisterForm(data::Connection& connection, QWidget* parent)
    : RegisterListForm(connection, "TForm122", QStringLiteral("Rejestr zleceń"),
                       QStringLiteral("Rejestry.pdf"), parent)
{
    auto* row = new QHBoxLayout;
    sort_ = addChoices(row, QStringLiteral("Sortuj według:"),
                       {QStringLiteral("Numeru zlecenia"), QStringLiteral("Nazwy klienta"),
                        QStringLiteral("Daty przychacia zlecenia")},
                       2);
    row->addStretch(1);
    filterLayout()->addLayout(row);
    period_ = std::make_unique<PeriodFilter>(filterLayout());
    filterFrame()->setObjectName(QStringLiteral("TFrame121"));

    rebuildQuery();
    query().open();
    setColumns({widgets::gridColumn("NumerEwidencyjnyZlecania", "Numer zlecenia", 110),
                widgets::gridColumn("NazwaSkrocona", "Klient", 160),
                widgets::gridColumn("Adres", "Adres", 180),
                widgets::gridColumn("OsobaKontaktowa", "Osoba kontaktowa", 130),
                widgets::gridColumn("Telefon3T", "Telefon", 90),
                widgets::gridColumn("SposobZgloszenia", "Sposób zgłoszenia", 110),
                widgets::gridColumn("ZglaszajacyNazwisko", "Zgłaszający", 120),
                widgets::gridColumn("ZglaszajocyTelefon", "Telefon", 90),
                widgets::gridColumn("DataPrzyjecia", "Data przyjęcia", 90, dateText),
                widgets::gridColumn("TerminRealizacji", "Termin realizacji", 90, dateText),
                widgets::gridColumn("NumerSprawozdania", "Nr sprawozdania", 110),
                widgets::gridColumn("DataSprawozdanie", "Data sprawozdania", 90, dateText)});

    scope_ = std::make_unique<data::Query>(connection, orderScopeSql());
    scope_->setMaster(&query(), {{QStringLiteral("NumerRec"), QStringLiteral("NumerRec")}});
    scope_->open();
    scopeGrid_ = new widgets::DbGrid(
        scope_.get(),
        {widgets::gridColumn("Dziedzina", "Zakres zlecenia", 380,
                             [](const QVariant& v) { return orderRegisterDomainText(v.toString()); }),
         widgets::gridColumn("CechaKrotko", "Czynnik", 200)});
    scopeGrid_->setObjectName(QStringLiteral("scopeGrid"));
    scopeGrid_->horizontalHeader()->setStretchLastSection(true);
    scopeGrid_->setMaximumHeight(180);
    addBelowGrid(scopeGrid_);

    issued_ = std::make_unique<data::Query>(connection, orderIssuedReportsSql());
    issued_->setMaster(&query(), {{QStringLiteral("NumerRec"), QStringLiteral("NumerRec")}});
    issued_->open();
    issuedGrid_ = new widgets::DbGrid(
        issued_.get(), {widgets::gridColumn("Numer", "Wydane sprawozdanie", 150),
                        widgets::gridColumn("DataWydania", "Data wydania", 90, dateText),
                        widgets::gridColumn("Zastepuje", "Zastępuje", 120),
                        widgets::gridColumn("Powod", "Powód zmiany", 220),
                        widgets::gridColumn("PowodZmiany", "Stan", 200,
                                            [](const QVariant& v) {
                                                return v.toString().isEmpty()
                                                           ? QStringLiteral("obowiązuje")
                                                           : QStringLiteral("zmieniane: ") + v.toString();
                                            }),
                        widgets::gridColumn("Osoba", "Wydał(a)", 130)});
    issuedGrid_->setObjectName(QStringLiteral("issuedGrid"));
    issuedGrid_->horizontalHeader()->setStretchLastSection(true);
    issuedGrid_->setMaximumHeight(120);
    addBelowGrid(issuedGrid_);
}

OrderRegisterForm::~OrderRegisterForm()
{
    delete scopeGrid_;
    delete issuedGrid_;
    scope_.reset(); // the details go before their master
    issued_.reset();
}

void OrderRegisterForm::checkFilter()
{
    period_->from();
    period_->to();
}

void OrderRegisterForm::rebuildQuery()
{
    OrderFilter f;
    f.sort = OrderSort(std::max(0, sort_->checkedId()));
    f.from = period_->from();
    f.to = period_->to();
    const OrderRegisterQuery q = orderRegisterQuery(f, query().connection().dialect());
    query().setSql(q.sql);
    for (auto it = q.params.constBegin(); it != q.params.constEnd(); ++it)
        query().setParam(it.key(), it.value());
}

void OrderRegisterForm::printList()
{
    tvx::print::PrintPath().run([this] { return orderRegisterReport(query(), query().connection()); });
}

void OrderRegisterForm::exportList()
{
    query().first();
    RegisterExportDialog dialog(orderRegisterExport(query(), query().connection()), this);
    dialog.exec();
}

} // namespace tvx::registers
