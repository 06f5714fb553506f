#include "PositionSession.h"

#include "DisplayFormats.h"
#include "DomainDescriptor.h"
#include "db/DatabaseModule.h"
#include "measure/kit/PositionCalculation.h"
#include "orders/SharedTableUse.h"
#include "platform/data/Connection.h"

#include <QSqlQuery>

#include <functional>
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

namespace {

/// Whether the record `t` is posting differs from the record as stored in one
/// of the fields `counts` accepts. The stored record is read again: the
/// table's own row already shows what is being posted.
bool storedValuesDiffer(data::Table& t, const std::function<bool(const data::FieldDef&)>& counts)
{
    const QVariant key = t.value(kKey);
    if (key.isNull())
        return true;
    QStringList names;
    QList<int> fields;
    const QList<data::FieldDef>& defs = t.fieldDefs();
    for (int i = 0; i < defs.size(); ++i) {
        const data::FieldDef& def = defs[i];
        if (def.isLookup || def.type == data::FieldType::AutoInc || !counts(def))
            continue;
        names << def.name;
        fields << i;
    }
    if (names.isEmpty())
        return false;
    // Field and table names come from the program's schema; the key is bound.
    QSqlQuery q = t.connection().exec(QStringLiteral("SELECT %1 FROM %2 WHERE NumerRec = ?")
                                          .arg(names.join(QStringLiteral(", ")), t.tableName()),
                                      {key});
    if (!q.next())
        return true;
    for (int n = 0; n < fields.size(); ++n) {
        const data::FieldDef& def = defs[fields[n]];
        const QVariant now = t.field(fields[n]).value();
        const QVariant stored = data::normalizedValue(def.type, q.value(n));
        if (now.isNull() != stored.isNull() || (!now.isNull() && now != stored))
            return true;
    }
    return false;
}

} // namespace

void PositionSession::watchRows(data::Table& rows, const QStringList& computedFields,
                                const QStringList& inputs)
{
    auto changed = std::make_shared<bool>(false);
    rows.addBeforePost([changed, computedFields, inputs](data::Table& r) {
        *changed = r.state() == data::DataSet::State::Insert ||
                   storedValuesDiffer(r, [&](const data::FieldDef& def) {
                       return inputs.isEmpty() ? !computedFields.contains(def.name, Qt::CaseInsensitive)
                                               : inputs.contains(def.name, Qt::CaseInsensitive);
                   });
    });
    rows.addAfterPost([this, changed](data::Table&) {
        if (std::exchange(*changed, false))
            inputsChanged();
    });
    rows.addAfterDelete([this](data::Table&) { inputsChanged(); });
}

void PositionSession::watchInputs()
{
    for (auto& [table, rows] : rows_) {
        const DetailTable* t = domain_.detail(table);
        if (!t || !t->computed || !t->watched)
            continue;
        watchRows(*rows, t->computedFields, t->onlyInputsStale ? t->inputFields : QStringList());
    }
    if (domain_.positionInputs.isEmpty())
        return;
    positions_->addBeforePost([this](data::Table& t) {
        // Posting re-reads the positions in index order, which scrolls; the
        // change belongs to the record posted, found again by its key.
        const bool changed = storedValuesDiffer(t, [this](const data::FieldDef& def) {
            return domain_.positionInputs.contains(def.name, Qt::CaseInsensitive);
        });
        inputChangedAt_ = changed && t.state() == data::DataSet::State::Edit ? t.value(kKey) : QVariant();
    });
    positions_->addAfterPost([this](data::Table& t) {
        const QVariant changed = std::exchange(inputChangedAt_, QVariant());
        if (changed.isValid() && changed == t.value(kKey))
            inputsChanged();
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
