#include "EquipmentWiring.h"

#include "MainWindow.h"
#include "NavigationColumn.h"
#include "db/DatabaseModule.h"
#include "equipment/ControlRules.h"
#include "equipment/EquipmentListForm.h"
#include "equipment/EquipmentRegisterForm.h"
#include "equipment/LabelSettings.h"
#include "equipment/LabelSettingsForm.h"
#include "equipment/ScheduleForm.h"
#include "equipment/WorkLogForm.h"
#include "platform/widgets/ErrorHandling.h"

#include <QDate>

namespace tvx::app {

void wireEquipmentForms(MainWindow& window, db::DatabaseModule& database)
{
    NavigationColumn* nav = window.navigation();
    auto open = [](std::function<void()> action) {
        return [action = std::move(action)] { widgets::guarded(action); };
    };
    nav->setHandler(QStringLiteral("LABORATORIUM"), QStringLiteral(" Wyposażenie badawcze"),
                    open([&window, &database] {
                        equipment::EquipmentRegisterForm form(database, &window);
                        form.exec();
                    }));
    const QString registers = QStringLiteral("REJESTRY");
    nav->setHandler(registers, QStringLiteral(" Wyposażenia"), open([&window, &database] {
                        equipment::EquipmentListForm form(database.connection(), &window);
                        form.exec();
                    }));
    nav->setHandler(registers, QStringLiteral(" Harmonogram kontroli WPB"), open([&window, &database] {
                        equipment::ScheduleForm form(database.connection(), QDate::currentDate(), &window);
                        form.exec();
                    }));
    nav->setHandler(registers, QStringLiteral(" Pracy wyposażenia  "), open([&window, &database] {
                        equipment::WorkLogForm form(database, &window);
                        form.exec();
                    }));
    nav->setHandler(QStringLiteral("USTAWIENIA"), QStringLiteral(" Etykieta WPB"), open([&window, &database] {
                        equipment::LabelSettingsForm form(database.connection(), &window);
                        form.exec();
                    }));
    window.setControlDueOffer([&window, &database] {
        equipment::offerControlReminder(database.connection(), QDate::currentDate(), &window);
    });
}

} // namespace tvx::app
