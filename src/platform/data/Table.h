#pragma once

#include "DataSet.h"
#include "TableDef.h"

#include <functional>

namespace tvx::data {

/// One table of the database, opened as a live dataset: optionally ordered
/// by a named index, filtered, and linked to a master. Editing follows the
/// four states: `edit`/`append`/`insert` start a change, `post` validates it
/// (required fields, not-null messages, sizes, record guards) before writing
/// anything and on failure throws and stays in its state with the typed
/// values intact; `cancel` drops it (a cancelled insert leaves no row).
/// `remove` deletes the record and, in the same transaction, everything the
/// connection's cascade rules say depends on it: all or nothing.
class Table : public DataSet {
    Q_OBJECT
public:
    using TableHook = std::function<void(Table&)>;
    using FieldHook = std::function<void(Table&, const QString& field)>;

    /// `tableName` must be declared in the connection's schema.
    Table(Connection& connection, const QString& tableName, QObject* parent = nullptr);

    const TableDef& def() const { return def_; }
    const QString& tableName() const { return def_.name(); }

    /// Orders the rows by a declared index (its fields, then the key); empty = key order.
    void setIndexName(const QString& index);
    /// An extra SQL condition on the rows (fields referenced as m."Field"), with bound values.
    void setFilter(const QString& condition, const QVariantList& params = {});
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool isReadOnly() const { return readOnly_; }

    void edit();
    void append();
    void insert();
    void post();
    void cancel();
    void remove();
    ~Table() override;
    /// True when a field was changed since the record entered Edit or Insert.
    bool isModified() const { return modified_; }

    HookId addBeforePost(TableHook h) { return beforePost_.add(std::move(h)); }
    HookId addAfterPost(TableHook h) { return afterPost_.add(std::move(h)); }
    /// Runs inside the deletion's transaction; throwing refuses the deletion.
    HookId addBeforeDelete(TableHook h) { return beforeDelete_.add(std::move(h)); }
    HookId addAfterDelete(TableHook h) { return afterDelete_.add(std::move(h)); }
    /// Fills defaults of a new record; the record counts as untouched afterwards.
    HookId addNewRecord(TableHook h) { return newRecord_.add(std::move(h)); }
    HookId addFieldChange(FieldHook h) { return fieldChange_.add(std::move(h)); }
    void removeHook(HookId id) override;

    void checkBrowseMode() override;

protected:
    QString selectSql() const override;
    QVariantList selectParams() const override;
    void prepareFields() override;
    const QVector<QVariant>* currentBuffer() const override;
    void writeField(int index, const QVariant& value) override;

private:
    void startInsert(int at);
    /// Reads the current record again with its version; false when it is gone.
    bool rereadForEdit(const QVariant& id);
    void lockCurrent(const QVariant& id);
    void releaseLock();
    void requireMastersExist() const;
    /// After a refused post or delete: the stored record (or its absence) on screen.
    [[noreturn]] void refuseStale(const QVariant& id, bool deleted);
    QString describeRecord(const QVariant& id) const;
    void validate() const;
    QVariant insertRecord();
    enum class WriteOutcome { Written, Changed, Deleted };
    WriteOutcome updateRecord();
    void rereadCurrent(const QVariant& id);
    void resolveLookups(int keyIndex);
    QString columnList() const;
    QString orderClause() const;
    void requireWritable() const;

    TableDef def_;
    QString indexName_;
    QString filter_;
    QVariantList filterParams_;
    bool readOnly_ = false;
    bool modified_ = false;
    QVector<QVariant> editBuffer_;
    QVariant editVersion_;  ///< the row version read when the edit started
    QVariant lockedRow_;    ///< the row whose record lock this table holds
    QString editOperation_; ///< the operation (paste, copy) that changed the record being edited
    int rowBeforeInsert_ = -1;

    HookList<TableHook> beforePost_, afterPost_, beforeDelete_, afterDelete_, newRecord_;
    HookList<FieldHook> fieldChange_;
};

} // namespace tvx::data
