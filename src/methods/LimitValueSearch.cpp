#include "LimitValueSearch.h"

#include "platform/data/Connection.h"
#include "platform/data/Table.h"

#include <QSqlQuery>

namespace tvx::methods {

LimitValueSearch::LimitValueSearch(data::Connection& connection, data::Table& limits, QString filter,
                                   QVariantList params)
    : connection_(connection), limits_(limits), filter_(std::move(filter)), params_(std::move(params))
{
}

LimitValueSearch::Outcome LimitValueSearch::find(const QString& text)
{
    if (inProgress_) {
        if (atEnd_)
            return Outcome::Finished;
        if (position_ + 1 < hits_.size())
            ++position_;
        else
            atEnd_ = true;
        show(position_);
        return Outcome::Found;
    }
    QString sql = QStringLiteral("SELECT m.Czynnik, m.Nazwa FROM O_NDSNDN AS m WHERE ") +
                  connection_.dialect().likeIgnoringCase(QStringLiteral("m.Nazwa"));
    if (!filter_.isEmpty())
        sql += QStringLiteral(" AND (") + filter_ + QLatin1Char(')');
    sql += QStringLiteral(" ORDER BY m.Czynnik, m.Nazwa, m.rowid");
    QVariantList values{data::SqlDialect::containsPattern(text)};
    values += params_;
    QSqlQuery q = connection_.exec(sql, values);
    hits_.clear();
    while (q.next())
        hits_ << q.value(1).toString();
    if (hits_.isEmpty())
        return Outcome::NotFound;
    position_ = 0;
    atEnd_ = false;
    inProgress_ = true;
    show(0);
    return Outcome::Found;
}

void LimitValueSearch::show(int hit)
{
    limits_.locate(QStringLiteral("Nazwa"), hits_.value(hit));
}

} // namespace tvx::methods
