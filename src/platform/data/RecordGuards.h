#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>

namespace tvx::data {

class Connection;
class Table;

/// Rules run before a record of a table is posted: they fill derived fields
/// or refuse the record by throwing DatabaseError (the record then stays in
/// edit or insert mode). Registered per table, they apply whichever form posts.
///
/// Locks refuse any change of a row, whoever makes it: a post, a deletion
/// (with everything it would delete) or a computed result stored by the
/// program. A lock throws DatabaseError saying what holds the row.
class RecordGuards {
public:
    using Guard = std::function<void(Table& record)>;
    /// `row` is the record as it would be written (field name -> value).
    using Lock = std::function<void(const Connection& connection, const QVariantMap& row)>;

    void add(const QString& table, Guard guard) { guards_[table.toUpper()].append(std::move(guard)); }
    /// Runs the guards, then the locks, of `table` for the record being posted.
    void run(const QString& table, Table& record) const;

    void addLock(const QString& table, Lock lock) { locks_[table.toUpper()].append(std::move(lock)); }
    void checkLocks(const Connection& connection, const QString& table, const QVariantMap& row) const;

private:
    QHash<QString, QList<Guard>> guards_;
    QHash<QString, QList<Lock>> locks_;
};

} // namespace tvx::data
