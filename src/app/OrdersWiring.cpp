#include "OrdersWiring.h"

#include "GridPanel.h"
#include "TForm1.h"
#include "db/DatabaseModule.h"
#include "orders/OrderRules.h"
#include "orders/TForm18.h"
#include "orders/TForm19.h"
#include "orders/TForm20.h"
#include "orders/TForm22.h"

namespace tvx::app {

void registerOrdersModule(db::DatabaseModule& database)
{
    orders::addOrderRules(database.connection());
}

void wireOrdersForms(TForm1& window, db::DatabaseModule& database)
{
    // Each form is made when it is needed and destroyed when it closes.
    window.setClientForm([&database](QWidget* parent) {
        orders::TForm18 form(database, parent);
        form.exec();
    });
    window.setOrderForm([&database](QWidget* parent) {
        orders::TForm20 form(database, parent);
        form.exec();
    });
    window.setScopeForm([&database](QWidget* parent) {
        orders::TForm22 form(database, parent);
        form.exec();
    });
    window.wireButton(window.clientsPanel(), QStringLiteral("Znajdź klienta"), [&window, &database] {
        orders::TForm19 search(database, &window);
        search.exec();
    });
}

} // namespace tvx::app
