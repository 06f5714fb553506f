#include "MethodsWiring.h"

#include "MainWindow.h"
#include "NavigationColumn.h"
#include "db/DatabaseModule.h"
#include "methods/LaboratoryForm.h"
#include "methods/MethodCatalogForm.h"
#include "methods/MethodRules.h"
#include "methods/ReferenceImport.h"
#include "methods/ReferencePickers.h"
#include "platform/widgets/ErrorHandling.h"

namespace tvx::app {

using methods::ReferenceList;

void wireMethodsForms(MainWindow& window, db::DatabaseModule& database)
{
    NavigationColumn* nav = window.navigation();
    auto guardedAction = [](std::function<void()> action) {
        return [action = std::move(action)] { widgets::guarded(action); };
    };
    auto list = [&](ReferenceList which) {
        return guardedAction([&window, &database, which] {
            methods::openReferenceList(which, database.connection(), &window);
        });
    };

    const QString lab = QStringLiteral("LABORATORIUM");
    nav->setHandler(lab, QStringLiteral(" Ogólne"), guardedAction([&window, &database] {
                        methods::LaboratoryForm form(database.connection(), &window);
                        form.exec();
                    }));
    nav->setHandler(lab, QStringLiteral(" Personel"), list(ReferenceList::Staff));
    nav->setHandler(lab, QStringLiteral(" Metody badawcze"), guardedAction([&window, &database] {
                        methods::MethodCatalogForm form(database, &window);
                        form.exec();
                    }));

    const QString legal = QStringLiteral("PODSTAWY PRAWNE");
    nav->setHandler(legal, QStringLiteral(" Normy, procedury"), list(ReferenceList::Norms));
    nav->setHandler(legal, QStringLiteral(" Czynniki szkodliwe (NDS)"), list(ReferenceList::LimitValues));
    nav->setHandler(legal, QStringLiteral(" Podstawy normatywu"), list(ReferenceList::LimitBases));
    nav->setHandler(legal, QStringLiteral(" Wymagania oświetleniowe"), list(ReferenceList::Lighting));
}

} // namespace tvx::app
