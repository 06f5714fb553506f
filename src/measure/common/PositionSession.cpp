#include "PositionSession.h"

#include "DisplayFormats.h"
#include "DomainDescriptor.h"
#include "db/DatabaseModule.h"
#include "measure/kit/PositionCalculation.h"
#include "orders/SharedTableUse.h"

#include <memory>
#include <utility>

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
    for (const DetailTable& t : domain.details) {
        if (t.master != domain.positionTable)
            continue;
        auto rows = std::make_unique<FormattedTable>(database.connection(), t.table);
        if (!t.index.isEmpty())
            rows->setIndexName(t.index);
        rows->setMaster(positions_.get(), {{t.linkField, kKey}});
        rows_.emplace_back(t.table, std::move(rows));
    }
    applyDisplayFormats();
    watchInputs();
    positions_->open();
}

void PositionSession::watchInputs()
{
    for (auto& [table, rows] : rows_) {
        const DetailTable* t = domain_.detail(table);
        if (!t || !t->computed || !t->watched)
            continue;
        rows->addAfterDelete([this](data::Table&) { inputsChanged(); });
        if (!t->onlyInputsStale) {
            rows->addAfterPost([this](data::Table&) { inputsChanged(); });
            continue;
        }
        // Only a new row or a changed input makes the results stale (a zone's requirement does not).
        auto changed = std::make_shared<bool>(false);
        const QStringList inputs = t->inputFields;
        rows->addFieldChange([changed, inputs](data::Table&, const QString& field) {
            if (inputs.contains(field, Qt::CaseInsensitive))
                *changed = true;
        });
        rows->addBeforePost([changed](data::Table& r) {
            if (r.state() == data::DataSet::State::Insert)
                *changed = true;
        });
        rows->addAfterPost([this, changed](data::Table&) {
            if (std::exchange(*changed, false))
                inputsChanged();
        });
    }
    if (domain_.positionInputs.isEmpty())
        return;
    positions_->addFieldChange([this](data::Table& t, const QString& field) {
        if (domain_.positionInputs.contains(field, Qt::CaseInsensitive))
            inputChangedAt_ = t.value(kKey);
    });
    positions_->addBeforePost([this](data::Table&) { posting_ = true; });
    positions_->addAfterPost([this](data::Table& t) {
        posting_ = false;
        // Posting re-reads the positions in index order, which scrolls; the
        // change belongs to the record that was posted, found by its key.
        const QVariant changed = std::exchange(inputChangedAt_, QVariant());
        if (!changed.isValid() || changed != t.value(kKey))
            return;
        inputsChanged();
    });
    positions_->addAfterScroll([this](data::DataSet& d) {
        // Moving to another record without posting (a cancelled edit) forgets the change.
        if (!posting_ && d.value(kKey) != inputChangedAt_)
            inputChangedAt_ = QVariant();
    });
}

void PositionSession::inputsChanged()
{
    if (clearing_ || positions_->isEmpty() || positions_->isEditing())
        return;
    FieldValues shown;
    for (const QString& f : resultMarkers(domain_))
        shown.insert(f, positions_->value(f));
    if (!isComputed(domain_, shown) && !hasStoredResults(db_.connection(), domain_, positions_->value(kKey)))
        return;
    clearing_ = true;
    try {
        markNotComputed(db_.connection(), domain_, positions_->value(kKey));
        positions_->refresh();
    } catch (...) {
        clearing_ = false;
        throw;
    }
    clearing_ = false;
}

PositionSession::~PositionSession()
{
    // Details before their masters: a detail keeps a pointer to its master.
    for (auto& [table, rows] : rows_)
        rows->close();
    rows_.clear();
    positions_->close();
    positions_.reset();
}

FormattedTable& PositionSession::results()
{
    if (rows_.empty())
        throw std::logic_error("the domain keeps no result rows");
    return *rows_.front().second;
}

FormattedTable& PositionSession::rows(const QString& table)
{
    for (auto& [name, rows] : rows_)
        if (name.compare(table, Qt::CaseInsensitive) == 0)
            return *rows;
    throw std::logic_error("the domain keeps no such rows");
}

QStringList PositionSession::rowTables() const
{
    QStringList out;
    for (const auto& [name, rows] : rows_)
        out << name;
    return out;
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
    measure::applyDisplayFormats(domain_, method_, *positions_, nullptr);
    for (auto& [table, rows] : rows_)
        measure::applyDisplayFormats(domain_, method_, *positions_, rows.get());
}

} // namespace tvx::measure
