#include "HistoryWiring.h"

#include "MainWindow.h"
#include "NavigationColumn.h"
#include "db/DatabaseModule.h"
#include "history/ChangeHistoryRegister.h"
#include "history/RecordHistoryForm.h"
#include "platform/widgets/ChangeHistoryButton.h"
#include "platform/widgets/ErrorHandling.h"

namespace tvx::app {

void wireHistoryForms(MainWindow& window, db::DatabaseModule& database)
{
    widgets::setHistoryViewer(
        [](QWidget* parent, data::Connection& connection, const QString& table, qint64 key, bool withDetails) {
            history::RecordHistoryForm form(connection, history::HistoryFilter::record(table, key, withDetails), parent);
            form.exec();
        });
    window.navigation()->setHandler(QStringLiteral("BAZA DANYCH"), QStringLiteral(" Historia zmian"),
                                    [&window, &database] {
                                        widgets::guarded([&window, &database] {
                                            history::ChangeHistoryRegister form(database.connection(), &window);
                                            form.exec();
                                        });
                                    });
}

} // namespace tvx::app
