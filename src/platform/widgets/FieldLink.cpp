#include "FieldLink.h"

#include "platform/data/DatabaseError.h"
#include "platform/data/Table.h"

namespace tvx::widgets {

FieldLink::FieldLink(QObject* owner, std::function<void()> refresh)
    : QObject(owner), refresh_(std::move(refresh))
{
}

void FieldLink::bind(data::DataSet* dataSet, const QString& fieldName)
{
    if (dataSet_)
        disconnect(dataSet_, nullptr, this, nullptr);
    dataSet_ = dataSet;
    fieldName_ = fieldName;
    if (dataSet_) {
        connect(dataSet_, &data::DataSet::currentChanged, this, [this] { refresh_(); });
        connect(dataSet_, &data::DataSet::rowsReset, this, [this] { refresh_(); });
        connect(dataSet_, &data::DataSet::stateChanged, this, [this] { refresh_(); });
        // QPointer forgets the dataset; the control still has to show that it is gone.
        connect(
            dataSet_, &QObject::destroyed, this, [this] { refresh_(); }, Qt::QueuedConnection);
        attachBeforePost();
    }
    refresh_();
}

data::Table* FieldLink::table() const
{
    return qobject_cast<data::Table*>(dataSet_.data());
}

bool FieldLink::isActive() const
{
    return dataSet_ && dataSet_->isOpen() && dataSet_->hasField(fieldName_);
}

data::Field FieldLink::field() const
{
    return dataSet_->field(fieldName_);
}

bool FieldLink::canModify() const
{
    const data::Table* t = table();
    if (!t || t->isReadOnly() || !t->hasField(fieldName_))
        return false;
    const data::FieldDef& def = t->fieldDefs().at(t->fieldIndex(fieldName_));
    return !def.readOnly && !def.isLookup && def.type != data::FieldType::AutoInc;
}

void FieldLink::startEdit() const
{
    data::Table* t = table();
    if (!t)
        throw data::DatabaseError(QStringLiteral("Cannot modify a read-only dataset"));
    if (!t->isEditing())
        t->edit();
}

FieldLink::~FieldLink()
{
    for (const auto& [table, id] : std::as_const(hookedTables_))
        if (table)
            table->removeHook(id);
}

void FieldLink::setBeforePost(std::function<void()> hook)
{
    beforePost_ = std::move(hook);
    attachBeforePost();
}

void FieldLink::attachBeforePost()
{
    data::Table* t = table();
    if (!t || !beforePost_)
        return;
    for (const auto& hooked : std::as_const(hookedTables_))
        if (hooked.first == t)
            return;
    // The hook is removed when the link goes; until then it checks that the
    // link still shows this table before it acts.
    hookedTables_.append({QPointer<data::Table>(t), t->addBeforePost([self = QPointer<FieldLink>(this)](data::Table& posting) {
        if (self && self->beforePost_ && self->dataSet_ == &posting)
            self->beforePost_();
    })});
}

} // namespace tvx::widgets
