#include "db/BatchInsert.h"

#include "platform/data/SqlErrors.h"

#include <algorithm>

namespace tvx::db {

BatchInsert::BatchInsert(data::Connection& to, const QString& table, const QStringList& columns)
    : to_(to), table_(table), columns_(columns.size()),
      batch_(std::max(1, int(900 / std::max<qsizetype>(columns.size(), 1))))
{
    QStringList quoted;
    for (const QString& c : columns)
        quoted << data::quoted(c);
    names_ = quoted.join(QStringLiteral(", "));
    values_.reserve(batch_ * columns_);
}

QString BatchInsert::sql(int rows) const
{
    QStringList marks;
    for (qsizetype i = 0; i < columns_; ++i)
        marks << QStringLiteral("?");
    const QString row = QStringLiteral("(") + marks.join(QStringLiteral(", ")) + QStringLiteral(")");
    QStringList values;
    for (int r = 0; r < rows; ++r)
        values << row;
    return QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
        .arg(data::quoted(table_), names_, values.join(QStringLiteral(", ")));
}

void BatchInsert::write(QSqlQuery& statement)
{
    for (int i = 0; i < int(values_.size()); ++i)
        statement.bindValue(i, values_[i]);
    to_.exec(statement);
    values_.clear();
}

void BatchInsert::add(const QVariantList& row)
{
    values_ += row;
    if (values_.size() < batch_ * columns_)
        return;
    if (!full_)
        full_ = to_.prepare(sql(batch_));
    write(*full_);
}

void BatchInsert::finish()
{
    if (values_.isEmpty() || columns_ == 0)
        return;
    QSqlQuery rest = to_.prepare(sql(int(values_.size() / columns_)));
    write(rest);
}

} // namespace tvx::db
