#pragma once

#include "Field.h"
#include "FieldDef.h"
#include "HookList.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

class QSqlQuery;

#include <functional>
#include <memory>
#include <unordered_map>

namespace tvx::data {

class Connection;

/// A live, cursor-based set of rows: the base of Table and Query. It keeps
/// the rows of its current range in memory and one current record. A dataset
/// can be linked to a master dataset; moving the master refetches the detail
/// and, through it, every dataset below.
class DataSet : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };
    using Hook = std::function<void(DataSet&)>;

    explicit DataSet(Connection& connection, QObject* parent = nullptr);
    ~DataSet() override;

    Connection& connection() const { return conn_; }

    void open();
    void close();
    bool isOpen() const { return state_ != State::Inactive; }
    State state() const { return state_; }
    bool isEditing() const { return state_ == State::Edit || state_ == State::Insert; }
    /// Refetches the current range and stays on the same record (by key) where possible.
    void refresh();

    // Cursor. Record numbers are 1-based; an empty dataset has recNo 0.
    void first();
    void last();
    void next();
    void prior();
    void moveBy(int distance);
    void setRecNo(int recNo);
    int recNo() const { return cur_ + 1; }
    int recordCount() const { return int(rows_.size()); }
    bool bof() const { return bof_; }
    bool eof() const { return eof_; }
    bool isEmpty() const { return rows_.isEmpty(); }

    struct LocateOptions {
        bool caseInsensitive = false;
        bool partialKey = false; ///< text values match on their beginning
    };
    /// Moves to the first record whose fields equal `values`; false (and no move) if none.
    bool locate(const QStringList& fields, const QVariantList& values, LocateOptions options);
    bool locate(const QString& field, const QVariant& value) { return locate({field}, {value}, {}); }

    // Fields of the current record.
    int fieldCount() const { return int(fields_.size()); }
    const QList<FieldDef>& fieldDefs() const { return fields_; }
    int fieldIndex(const QString& name) const; ///< -1 if absent
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }
    /// Throws DatabaseError for an unknown field.
    Field field(const QString& name);
    Field field(int index) { return Field(this, index); }
    QVariant value(const QString& name) { return field(name).value(); }
    /// A value of any row of the current range (0-based), for grids.
    QVariant valueAt(int row, int column) const;
    /// The whole current record as field name -> value.
    QVariantMap currentRecord() const;
    /// The row identity (rowid) of the current record; null for none or a new one.
    QVariant currentRowId() const { return rowId(cur_); }

    /// Master-detail: each pair is (detail field or parameter, master field).
    /// The detail shows only rows matching the master's current record and is
    /// empty while the master is empty or holds an unposted new record.
    void setMaster(DataSet* master, const QList<QPair<QString, QString>>& links);
    DataSet* master() const { return master_; }
    const QList<QPair<QString, QString>>& masterLinks() const { return links_; }

    /// Called after every move of the cursor and after every refetch.
    HookId addAfterScroll(Hook hook) { return afterScroll_.add(std::move(hook)); }
    /// Removes a hook added by any of the add functions.
    virtual void removeHook(HookId id) { afterScroll_.remove(id); }

    /// Posts a modified record or cancels an untouched one, before the cursor
    /// moves; details are brought to browse mode first.
    virtual void checkBrowseMode();

Q_SIGNALS:
    void stateChanged();
    /// The current record changed (moved, or its values changed).
    void currentChanged();
    /// The rows were refetched or their number changed.
    void rowsReset();
    void fieldChanged(const QString& field);

protected:
    /// The SELECT of the current range and its bound values; the first column
    /// must be the row identity (rowid), the others the fields in order.
    virtual QString selectSql() const = 0;
    virtual QVariantList selectParams() const = 0;
    /// Field definitions; for a Query they come from the first fetch.
    virtual void prepareFields() {}
    /// The identity of row `row` (rowid), used to keep position across refetches.
    QVariant rowId(int row) const { return row >= 0 && row < rowIds_.size() ? rowIds_[row] : QVariant(); }

    void fetch();
    void setState(State s);
    void scrolled(); ///< runs after-scroll hooks and refreshes details
    void refreshDetails();
    void masterChanged(); ///< the master moved: refetch this detail
    bool masterHasRecord() const;
    QVariant masterValue(const QString& masterField) const;

    /// Row buffer access for Table.
    QVector<QVariant>& rowAt(int row) { return rows_[row]; }
    void insertRow(int at, const QVector<QVariant>& values, const QVariant& id);
    void removeRow(int at);
    void setRowId(int row, const QVariant& id) { rowIds_[row] = id; }
    void setCurrent(int row) { cur_ = row; }
    int current() const { return cur_; }
    void setBofEof(bool bof, bool eof)
    {
        bof_ = bof;
        eof_ = eof;
    }
    /// The buffer the current record's fields read from (the edit buffer in Edit/Insert).
    virtual const QVector<QVariant>* currentBuffer() const;
    virtual void writeField(int index, const QVariant& value);
    void readRows(QSqlQuery& q);
    /// Replaces the fields (a statement's columns, a table's declaration).
    void setFields(QList<FieldDef> fields);

    QList<FieldDef> fields_; ///< changed through setFields(), which the name lookup follows

private:
    friend class Field;
    void moveTo(int row, bool bofFlag, bool eofFlag);

    Connection& conn_;
    State state_ = State::Inactive;
    QList<QVector<QVariant>> rows_;
    QList<QVariant> rowIds_;
    int cur_ = -1;
    bool bof_ = true;
    bool eof_ = true;
    DataSet* master_ = nullptr;
    QList<QPair<QString, QString>> links_;
    QList<DataSet*> details_;
    HookList<Hook> afterScroll_;
    std::unique_ptr<QSqlQuery> statement_; ///< the prepared SELECT of the current range
    QString statementSql_;

    /// Field names compared as fieldIndex() does, without case.
    struct FieldNameHash {
        size_t operator()(const QString& name) const noexcept;
    };
    struct FieldNameEqual {
        bool operator()(const QString& a, const QString& b) const noexcept
        {
            return a.compare(b, Qt::CaseInsensitive) == 0;
        }
    };
    /// Each name's first field: reports and forms look fields up by name all the time.
    mutable std::unordered_map<QString, int, FieldNameHash, FieldNameEqual> fieldIndex_;
};

} // namespace tvx::data
