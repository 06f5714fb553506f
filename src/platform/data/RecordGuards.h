#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

namespace tvx::data {

class Table;

/// Rules run before a record of a table is posted: they fill derived fields
/// or refuse the record by throwing DatabaseError (the record then stays in
/// edit or insert mode). Registered per table, they apply whichever form posts.
class RecordGuards {
public:
    using Guard = std::function<void(Table& record)>;

    void add(const QString& table, Guard guard) { guards_[table.toUpper()].append(std::move(guard)); }
    void run(const QString& table, Table& record) const
    {
        const auto it = guards_.constFind(table.toUpper());
        if (it == guards_.constEnd())
            return;
        for (const Guard& g : *it)
            g(record);
    }

private:
    QHash<QString, QList<Guard>> guards_;
};

} // namespace tvx::data
