#include "DomainDispatcher.h"

#include "DomainRegistry.h"
#include "PositionSession.h"
#include "PositionsListForm.h"
#include "db/DatabaseModule.h"
#include "platform/system/Interaction.h"

namespace tvx::measure {

void openScopeLinePositions(db::DatabaseModule& database, const DomainRegistry& registry, QWidget* parent)
{
    data::Table& lines = database.scopeLines();
    if (!lines.isOpen() || lines.isEmpty() || lines.state() == data::DataSet::State::Insert)
        return;
    const QString code = lines.field(QStringLiteral("Dziedzina")).asString();
    const DomainDescriptor* domain = registry.find(code);
    if (!domain) {
        const QString text = DomainRegistry::notBuiltText(code);
        if (!text.isEmpty())
            interaction().inform(text);
        return;
    }
    PositionSession session(database, registry, *domain);
    std::unique_ptr<QDialog> form = domain->listForm ? domain->listForm(session, parent)
                                                     : std::make_unique<PositionsListForm>(session, parent);
    form->exec();
}

} // namespace tvx::measure
