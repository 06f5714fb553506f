#include "PositionSession.h"

#include "DisplayFormats.h"
#include "DomainDescriptor.h"
#include "db/DatabaseModule.h"
#include "orders/SharedTableUse.h"

namespace tvx::measure {

namespace {
const QString kKey = QStringLiteral("NumerRec");
}

PositionSession::PositionSession(db::DatabaseModule& database, const DomainRegistry& registry,
                                 const DomainDescriptor& domain)
    : db_(database), registry_(registry), domain_(domain)
{
    method_ = readMethodSettings(database.connection(), methodKey());
    staffUse_ = std::make_unique<orders::SharedTableUse>(database.scopeStaff());
    equipmentUse_ = std::make_unique<orders::SharedTableUse>(database.scopeEquipment());

    positions_ = std::make_unique<FormattedTable>(database.connection(), domain.positionTable);
    positions_->setIndexName(QStringLiteral("ZlecenieZakres"));
    positions_->setMaster(&database.scopeLines(), {{QStringLiteral("NrZleceniaZakr"), kKey}});
    if (!domain.resultsTable.isEmpty()) {
        results_ = std::make_unique<FormattedTable>(database.connection(), domain.resultsTable);
        if (!domain.resultsIndex.isEmpty())
            results_->setIndexName(domain.resultsIndex);
        results_->setMaster(positions_.get(), {{domain.resultsLink, kKey}});
    }
    applyDisplayFormats();
    positions_->open();
}

PositionSession::~PositionSession()
{
    // Details before their masters: a detail keeps a pointer to its master.
    if (results_)
        results_->close();
    results_.reset();
    positions_->close();
    positions_.reset();
}

FormattedTable& PositionSession::results()
{
    if (!results_)
        throw std::logic_error("the domain keeps no result rows");
    return *results_;
}

QVariant PositionSession::scopeLineKey() const
{
    return db_.scopeLines().value(kKey);
}

QVariant PositionSession::methodKey() const
{
    return db_.scopeLines().value(QStringLiteral("NrMetody"));
}

void PositionSession::reloadMethod()
{
    method_ = readMethodSettings(db_.connection(), methodKey());
    applyDisplayFormats();
}

void PositionSession::applyDisplayFormats()
{
    measure::applyDisplayFormats(domain_, method_, *positions_, results_.get());
}

} // namespace tvx::measure
