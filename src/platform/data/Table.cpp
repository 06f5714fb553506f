#include "Table.h"

#include "Connection.h"
#include "DatabaseError.h"
#include "MasterRow.h"
#include "SqlErrors.h"

#include <QSqlQuery>

namespace tvx::data {

namespace {
const QString kMain = QStringLiteral("m");

QString mainColumn(const QString& field)
{
    return kMain + QLatin1Char('.') + quoted(field);
}
} // namespace

Table::Table(Connection& connection, const QString& tableName, QObject* parent)
    : DataSet(connection, parent), def_(connection.tableDef(tableName))
{
    setFields(def_.fields());
}

void Table::prepareFields()
{
    setFields(def_.fields());
}

void Table::setIndexName(const QString& index)
{
    if (!index.isEmpty() && !def_.index(index))
        throw DatabaseError(QStringLiteral("Index '%1' not found in table '%2'").arg(index, def_.name()));
    indexName_ = index;
    if (isOpen())
        refresh();
}

void Table::setFilter(const QString& condition, const QVariantList& params)
{
    filter_ = condition;
    filterParams_ = params;
    if (isOpen())
        refresh();
}

QString Table::columnList() const
{
    QStringList cols{kMain + QStringLiteral(".rowid")};
    for (const FieldDef& f : def_.fields()) {
        if (f.isStored()) {
            cols << mainColumn(f.name);
        } else {
            const LookupDef& l = f.lookup;
            cols << QStringLiteral("(SELECT l.%1 FROM %2 AS l WHERE l.%3 = %4 LIMIT 1)")
                        .arg(quoted(l.resultField), quoted(l.lookupTable), quoted(l.lookupKey),
                             mainColumn(l.keyField));
        }
    }
    return cols.join(QStringLiteral(", "));
}

QString Table::orderClause() const
{
    QStringList order;
    if (const IndexDef* ix = def_.index(indexName_)) {
        for (const QString& f : ix->fields) {
            // Text sorts in Polish alphabetical order, as the lists show it.
            const FieldDef* fd = def_.field(f);
            const bool text = fd && (fd->type == FieldType::Text || fd->type == FieldType::Memo);
            order << connection().dialect().orderTerm(mainColumn(f) +
                                                      (text ? QStringLiteral(" COLLATE POLISH") : QString()));
        }
    }
    order << kMain + QStringLiteral(".rowid");
    return order.join(QStringLiteral(", "));
}

QString Table::selectSql() const
{
    QStringList where;
    for (const auto& link : masterLinks())
        where << mainColumn(link.first) + QStringLiteral(" = ?");
    if (!filter_.isEmpty())
        where << QLatin1Char('(') + filter_ + QLatin1Char(')');
    QString sql = QStringLiteral("SELECT %1 FROM %2 AS %3").arg(columnList(), quoted(def_.name()), kMain);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    return sql + QStringLiteral(" ORDER BY ") + orderClause();
}

QVariantList Table::selectParams() const
{
    QVariantList params;
    for (const auto& link : masterLinks())
        params << masterValue(link.second);
    return params + filterParams_;
}

const QVector<QVariant>* Table::currentBuffer() const
{
    if (isEditing())
        return &editBuffer_;
    return DataSet::currentBuffer();
}

void Table::requireWritable() const
{
    if (!isOpen())
        throw DatabaseError(QStringLiteral("Cannot perform this operation on a closed dataset"));
    if (readOnly_ || connection().isReadOnly())
        throw DatabaseError(QStringLiteral("Cannot modify a read-only dataset"));
}

void Table::writeField(int index, const QVariant& value)
{
    if (!isEditing())
        throw DatabaseError(QStringLiteral("Dataset not in edit or insert mode"));
    const FieldDef& f = fields_[index];
    if (f.readOnly)
        throw DatabaseError(QStringLiteral("Field '%1' cannot be modified").arg(f.name));
    const QVariant v = normalizedValue(f.type, value);
    if (v == editBuffer_[index] && v.isNull() == editBuffer_[index].isNull())
        return;
    editBuffer_[index] = v;
    modified_ = true;
    // A paste or a copy names the operation of the change it starts, which
    // the change log records when the record is posted.
    if (editOperation_.isEmpty() &&
        connection().changeContext().operation != QLatin1String(operations::kTyping))
        editOperation_ = connection().changeContext().operation;
    resolveLookups(index);
    fieldChange_.run(*this, f.name);
    Q_EMIT fieldChanged(f.name);
    Q_EMIT currentChanged();
}

void Table::resolveLookups(int keyIndex)
{
    const QString& key = fields_[keyIndex].name;
    for (int i = 0; i < fields_.size(); ++i) {
        const FieldDef& f = fields_[i];
        if (!f.isLookup || f.lookup.keyField.compare(key, Qt::CaseInsensitive) != 0)
            continue;
        QVariant result;
        const QVariant k = storageValue(fields_[keyIndex].type, editBuffer_[keyIndex]);
        if (!k.isNull()) {
            QSqlQuery q =
                connection().exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? LIMIT 1")
                                      .arg(quoted(f.lookup.resultField), quoted(f.lookup.lookupTable),
                                           quoted(f.lookup.lookupKey)),
                                  {k});
            if (q.next())
                result = q.value(0);
        }
        editBuffer_[i] = normalizedValue(f.type, result);
    }
}

Table::~Table()
{
    try {
        releaseLock();
    } catch (...) {
        // The server drops the locks of a closed connection anyway.
    }
}

QString Table::describeRecord(const QVariant& id) const
{
    return QStringLiteral("tabela %1, rekord %2").arg(def_.name(), id.toString());
}

void Table::lockCurrent(const QVariant& id)
{
    if (lockedRow_.isValid() && lockedRow_ == id)
        return;
    releaseLock();
    if (!connection().dialect().isPostgres())
        return; // no record locks on SQLite: the row versions guard its posts
    if (!connection().tryLockRecord(def_.name(), id))
        throw recordLockedError(def_.name(), id);
    lockedRow_ = id;
}

void Table::releaseLock()
{
    if (!lockedRow_.isValid())
        return;
    const QVariant row = lockedRow_;
    lockedRow_ = QVariant();
    if (connection().isOpen())
        connection().unlockRecord(def_.name(), row);
}

bool Table::rereadForEdit(const QVariant& id)
{
    QSqlQuery q = connection().exec(QStringLiteral("SELECT %1, %3.%4 FROM %2 AS %3 WHERE %3.rowid = ?%5")
                                        .arg(columnList(), quoted(def_.name()), kMain,
                                             QString::fromLatin1(SqlDialect::kVersionColumn),
                                             connection().dialect().rereadForEditLock(kMain)),
                                    {id});
    if (!q.next())
        return false;
    QVector<QVariant>& row = rowAt(current());
    bool changed = false;
    for (int i = 0; i < fields_.size(); ++i) {
        const QVariant v = normalizedValue(fields_[i].type, q.value(i + 1));
        if (v != row[i] || v.isNull() != row[i].isNull()) {
            row[i] = v;
            changed = true;
        }
    }
    const QVariant version = q.value(int(fields_.size()) + 1);
    editVersion_ = version.isNull() ? QVariant(qlonglong(0)) : QVariant(version.toLongLong());
    if (changed)
        Q_EMIT currentChanged();
    return true;
}

[[noreturn]] void Table::refuseStale(const QVariant& id, bool deleted)
{
    modified_ = false;
    editBuffer_.clear();
    releaseLock();
    setState(State::Browse);
    // Show what is stored now: the changed record, or the rows without the deleted one.
    refresh();
    if (deleted)
        throw DatabaseError(QStringLiteral("Rekord został usunięty przez innego użytkownika (%1). Zmiany nie "
                                           "zostały zapisane.")
                                .arg(describeRecord(id)),
                            {DatabaseError::RecordDeleted});
    throw DatabaseError(QStringLiteral("Rekord został zmieniony przez innego użytkownika, odkąd go odczytano (%1). "
                                       "Zmiany nie zostały zapisane; rekord odczytano ponownie.")
                            .arg(describeRecord(id)),
                        {DatabaseError::RecordChanged});
}

void Table::requireMastersExist() const
{
    const auto* master = qobject_cast<const Table*>(this->master());
    if (!master || masterLinks().isEmpty())
        return;
    QList<QPair<QString, QVariant>> match;
    for (const auto& link : masterLinks())
        match.append({link.second, masterValue(link.second)});
    holdMasterRow(connection(), def_.name(), master->tableName(), match);
}

void Table::edit()
{
    requireWritable();
    if (isEditing())
        return;
    if (isEmpty()) {
        append();
        return;
    }
    const QVariant id = rowId(current());
    lockCurrent(id);
    try {
        if (!rereadForEdit(id))
            refuseStale(id, true);
    } catch (...) {
        releaseLock();
        throw;
    }
    editBuffer_ = rowAt(current());
    modified_ = false;
    editOperation_.clear();
    setState(State::Edit);
}

void Table::append()
{
    requireWritable();
    checkBrowseMode();
    startInsert(recordCount());
}

void Table::insert()
{
    requireWritable();
    checkBrowseMode();
    startInsert(std::max(current(), 0));
}

void Table::startInsert(int at)
{
    rowBeforeInsert_ = current();
    editBuffer_ = QVector<QVariant>(fields_.size());
    editOperation_.clear();
    insertRow(at, editBuffer_, QVariant());
    setCurrent(at);
    setBofEof(false, false);
    setState(State::Insert);
    Q_EMIT rowsReset();
    for (const auto& link : masterLinks()) {
        const int i = fieldIndex(link.first);
        if (i >= 0) {
            editBuffer_[i] = normalizedValue(fields_[i].type, masterValue(link.second));
            resolveLookups(i);
        }
    }
    newRecord_.run(*this);
    // Defaults alone do not make a record worth keeping.
    modified_ = false;
    // The new record has no details yet.
    refreshDetails();
    Q_EMIT currentChanged();
}

void Table::validate() const
{
    for (int i = 0; i < fields_.size(); ++i) {
        const FieldDef& f = fields_[i];
        if (!f.isStored() || f.type == FieldType::AutoInc)
            continue;
        const QVariant& v = editBuffer_[i];
        if (v.isNull()) {
            if (!f.notNullMessage.isEmpty())
                throw DatabaseError(f.notNullMessage, {DatabaseError::RequiredMissing});
            if (f.required)
                throw DatabaseError(QStringLiteral("Field '%1' must have a value").arg(f.name));
            continue;
        }
        if (f.type == FieldType::Text && f.size > 0 && v.toString().size() > f.size)
            throw DatabaseError(
                QStringLiteral("Pole '%1' może mieć najwyżej %2 znaków.").arg(f.name).arg(f.size));
    }
}

void Table::post()
{
    if (!isEditing())
        return;
    beforePost_.run(*this);
    connection().guards().run(def_.name(), *this);
    validate();

    const bool inserting = state() == State::Insert;
    QVariant id;
    WriteOutcome outcome = WriteOutcome::Written;
    {
        // One write transaction: the master check and the insert, or the
        // guarded update, see the same database.
        Transaction tx(connection());
        const ChangeOperation operation(connection(), editOperation_);
        if (inserting) {
            requireMastersExist();
            id = insertRecord();
        } else {
            id = rowId(current());
            outcome = updateRecord();
        }
        if (outcome == WriteOutcome::Written)
            tx.commit();
    }
    if (outcome != WriteOutcome::Written)
        refuseStale(id, outcome == WriteOutcome::Deleted);
    releaseLock();
    rereadCurrent(id);
    modified_ = false;
    setState(State::Browse);
    if (!indexName_.isEmpty()) {
        // The record takes its place in the index order.
        refresh();
    } else {
        refreshDetails();
        Q_EMIT currentChanged();
    }
    afterPost_.run(*this);
}

QVariant Table::insertRecord()
{
    QStringList cols, marks;
    QVariantList values;
    for (int i = 0; i < fields_.size(); ++i) {
        const FieldDef& f = fields_[i];
        if (!f.isStored() || f.type == FieldType::AutoInc)
            continue;
        cols << quoted(f.name);
        marks << QStringLiteral("?");
        values << storageValue(f.type, editBuffer_[i]);
    }
    const QString sql = cols.isEmpty()
                            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(def_.name()))
                            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(quoted(def_.name()), cols.join(QStringLiteral(", ")),
                                       marks.join(QStringLiteral(", ")));
    return connection().insert(sql, values);
}

Table::WriteOutcome Table::updateRecord()
{
    const QVector<QVariant>& before = rowAt(current());
    QStringList sets;
    QVariantList values;
    for (int i = 0; i < fields_.size(); ++i) {
        const FieldDef& f = fields_[i];
        if (!f.isStored() || f.type == FieldType::AutoInc)
            continue;
        if (editBuffer_[i] == before[i] && editBuffer_[i].isNull() == before[i].isNull())
            continue;
        sets << quoted(f.name) + QStringLiteral(" = ?");
        values << storageValue(f.type, editBuffer_[i]);
    }
    const QString version = QString::fromLatin1(SqlDialect::kVersionColumn);
    sets << QStringLiteral("%1 = coalesce(%1, 0) + 1").arg(version);
    const QVariant id = rowId(current());
    values << id << editVersion_;
    const QSqlQuery& q =
        connection().execKept(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ? AND coalesce(%3, 0) = ?")
                                  .arg(quoted(def_.name()), sets.join(QStringLiteral(", ")), version),
                              values);
    if (q.numRowsAffected() == 1)
        return WriteOutcome::Written;
    // Nothing written: the row changed or went away since the edit began.
    QSqlQuery exists = connection().exec(
        QStringLiteral("SELECT count(*) FROM %1 WHERE rowid = ?").arg(quoted(def_.name())), {id});
    const bool deleted = !exists.next() || exists.value(0).toLongLong() == 0;
    return deleted ? WriteOutcome::Deleted : WriteOutcome::Changed;
}

void Table::rereadCurrent(const QVariant& id)
{
    QSqlQuery q = connection().exec(QStringLiteral("SELECT %1 FROM %2 AS %3 WHERE %3.rowid = ?")
                                        .arg(columnList(), quoted(def_.name()), kMain),
                                    {id});
    QVector<QVariant>& row = rowAt(current());
    if (q.next()) {
        for (int i = 0; i < fields_.size(); ++i)
            row[i] = normalizedValue(fields_[i].type, q.value(i + 1));
    } else {
        // Deleted on another computer the moment it was written: it keeps its
        // number, so what is added under it is refused as under a deleted
        // master rather than for an empty link.
        row = editBuffer_;
        const int key = def_.hasKey() ? fieldIndex(def_.keyField()) : -1;
        if (key >= 0 && row[key].isNull())
            row[key] = normalizedValue(fields_[key].type, id);
    }
    setRowId(current(), id);
}

void Table::cancel()
{
    if (!isEditing())
        return;
    const bool inserting = state() == State::Insert;
    modified_ = false;
    editBuffer_.clear();
    releaseLock();
    setState(State::Browse);
    if (inserting) {
        removeRow(current());
        const int back = recordCount() == 0 ? -1 : std::clamp(rowBeforeInsert_, 0, recordCount() - 1);
        setCurrent(back);
        setBofEof(back <= 0, recordCount() == 0);
        Q_EMIT rowsReset();
        scrolled();
    } else {
        Q_EMIT currentChanged();
    }
}

void Table::remove()
{
    requireWritable();
    if (state() == State::Insert) {
        cancel();
        return;
    }
    if (state() == State::Edit)
        cancel();
    if (isEmpty())
        throw DatabaseError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    DataSet::checkBrowseMode(); // details leave edit mode before their master goes

    const QVariant id = rowId(current());
    lockCurrent(id); // a record in edit on another computer is not deleted under it
    bool gone = false;
    try {
        Transaction tx(connection());
        // Held before the cascade reads the dependants, so that none can be
        // added under the record while it goes.
        if (const QString hold = connection().dialect().lockForDeletionSql(def_.name()); !hold.isEmpty())
            connection().exec(hold, {id});
        connection().guards().checkLocks(connection(), def_.name(), currentRecord());
        beforeDelete_.run(*this);
        connection().cascades().deleteDependants(connection(), def_.name(), currentRecord());
        QSqlQuery q =
            connection().exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoted(def_.name())), {id});
        // Another computer deleted it first: undo this deletion's cascade too.
        gone = q.numRowsAffected() != 1;
        q.finish();
        if (!gone)
            tx.commit();
    } catch (...) {
        releaseLock();
        throw;
    }
    releaseLock();
    if (gone) {
        refresh();
        throw DatabaseError(QStringLiteral("Rekord został już usunięty przez innego użytkownika (%1).")
                                .arg(describeRecord(id)),
                            {DatabaseError::RecordDeleted});
    }
    const int row = current();
    removeRow(row);
    const int now = recordCount() == 0 ? -1 : std::min(row, recordCount() - 1);
    setCurrent(now);
    setBofEof(now <= 0, now < 0 || now == recordCount() - 1);
    Q_EMIT rowsReset();
    afterDelete_.run(*this);
    scrolled();
}

void Table::removeHook(HookId id)
{
    DataSet::removeHook(id);
    for (auto* list : {&beforePost_, &afterPost_, &beforeDelete_, &afterDelete_, &newRecord_})
        list->remove(id);
    fieldChange_.remove(id);
}

void Table::checkBrowseMode()
{
    DataSet::checkBrowseMode();
    if (!isEditing())
        return;
    if (modified_)
        post();
    else
        cancel();
}

} // namespace tvx::data
