#include "OrdersWiring.h"

#include "GridPanel.h"
#include "MainWindow.h"
#include "db/DatabaseModule.h"
#include "orders/OrderRules.h"
#include "orders/ClientForm.h"
#include "orders/ClientSearchDialog.h"
#include "orders/OrderForm.h"
#include "orders/ScopeForm.h"

namespace tvx::app {

void wireOrdersForms(MainWindow& window, db::DatabaseModule& database)
{
    // Each form is made when it is needed and destroyed when it closes.
    window.setClientForm([&database](QWidget* parent) {
        orders::ClientForm form(database, parent);
        form.exec();
    });
    window.setOrderForm([&database](QWidget* parent) {
        orders::OrderForm form(database, parent);
        form.exec();
    });
    window.setScopeForm([&database](QWidget* parent) {
        orders::ScopeForm form(database, parent);
        form.exec();
    });
    window.wireButton(window.clientsPanel(), QStringLiteral("Znajdź klienta"), [&window, &database] {
        orders::ClientSearchDialog search(database, &window);
        search.exec();
    });
}

} // namespace tvx::app
