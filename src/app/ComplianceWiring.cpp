#include "ComplianceWiring.h"

#include "GridPanel.h"
#include "MainWindow.h"
#include "compliance/ExposureGroupForm.h"
#include "compliance/ExposureGroupStore.h"
#include "db/DatabaseModule.h"
#include "platform/system/Interaction.h"

#include <QStyle>

namespace tvx::app {

namespace {

const char* const kClientButton = "Grupy narażenia jednorodnego: ocena zgodności z NDS (PN-EN 689)";
const char* const kScopeButton = "Ocena zgodności z NDS grupy narażenia jednorodnego (PN-EN 689)";

void openGroups(MainWindow& window, db::DatabaseModule& database,
                std::optional<compliance::GroupDefaults> defaults)
{
    data::Table& clients = database.clients();
    if (clients.isEmpty())
        return;
    compliance::ExposureGroupForm form(database.connection(),
                                       clients.value(QStringLiteral("NumerRec")).toLongLong(),
                                       clients.value(QStringLiteral("NazwaSkrocona")).toString(),
                                       std::move(defaults), QDate::currentDate(), &window);
    form.exec();
}

} // namespace

void wireComplianceForms(MainWindow& window, db::DatabaseModule& database)
{
    window.clientsPanel()->addButton(QString::fromUtf8(kClientButton),
                                     window.picture(QStyle::SP_FileDialogInfoView));
    window.wireButton(window.clientsPanel(), QString::fromUtf8(kClientButton),
                      [&window, &database] { openGroups(window, database, std::nullopt); });
    window.scopePanel()->addButton(QString::fromUtf8(kScopeButton),
                                   window.picture(QStyle::SP_FileDialogInfoView));
    window.wireButton(window.scopePanel(), QString::fromUtf8(kScopeButton), [&window, &database] {
        data::Table& line = database.scopeLines();
        if (line.isEmpty())
            return;
        const auto defaults = compliance::defaultsForScopeLine(
            database.connection(), line.value(QStringLiteral("NumerRec")).toLongLong());
        if (!defaults) {
            interaction().inform(
                QStringLiteral("Ocena zgodności z NDS według PN-EN 689 dotyczy czynników chemicznych "
                               "i pyłów (metody CD, CS, GT, PD, PS i PW)."));
            return;
        }
        openGroups(window, database, defaults);
    });
}

} // namespace tvx::app
