#include "Query.h"

#include "Connection.h"
#include "DatabaseError.h"

#include <QRegularExpression>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace tvx::data {

Query::Query(Connection& connection, const QString& sql, QObject* parent) : DataSet(connection, parent)
{
    setSql(sql);
}

void Query::setSql(const QString& sql)
{
    sql_ = sql;
    paramOrder_.clear();
    // Named parameters become positional ones in the order they appear, so
    // that one name used twice binds twice. Quoted text is left alone.
    static const QRegularExpression token(
        QStringLiteral("'(?:[^']|'')*'|\"(?:[^\"]|\"\")*\"|:([A-Za-z_][A-Za-z0-9_]*)"));
    QString out;
    qsizetype last = 0;
    for (auto it = token.globalMatch(sql); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(1).isEmpty())
            continue;
        out += sql.mid(last, m.capturedStart() - last) + QLatin1Char('?');
        paramOrder_ << m.captured(1);
        last = m.capturedEnd();
    }
    positionalSql_ = out + sql.mid(last);
    if (isOpen()) {
        // Another statement has other columns: the rows are read by the new ones.
        prepareFields();
        refresh();
    }
}

void Query::setParam(const QString& name, const QVariant& value)
{
    params_.insert(name.toUpper(), value);
}

QString Query::selectSql() const
{
    // The dataset layer expects the row identity first; a query has none of
    // its own, so the row number serves.
    return QStringLiteral("SELECT NULL AS tvx_rowid, q.* FROM (%1) AS q").arg(positionalSql_);
}

QVariantList Query::selectParams() const
{
    QVariantList values;
    for (const QString& name : paramOrder_) {
        bool linked = false;
        for (const auto& link : masterLinks()) {
            if (link.first.compare(name, Qt::CaseInsensitive) == 0) {
                values << masterValue(link.second);
                linked = true;
                break;
            }
        }
        if (!linked)
            values << params_.value(name.toUpper());
    }
    return values;
}

void Query::prepareFields()
{
    // Column names and types come from the statement itself.
    QSqlQuery q = connection().prepare(QStringLiteral("SELECT * FROM (%1) AS q LIMIT 0").arg(positionalSql_));
    for (const QVariant& v : selectParams())
        q.addBindValue(v);
    connection().exec(q);
    const QSqlRecord rec = q.record();
    QList<FieldDef> fields;
    for (int i = 0; i < rec.count(); ++i) {
        FieldDef f;
        f.name = rec.fieldName(i);
        f.readOnly = true;
        const auto declared = types_.find(f.name.toUpper());
        if (declared != types_.end()) {
            f.type = *declared;
        } else {
            switch (rec.field(i).metaType().id()) {
            case QMetaType::Int:
            case QMetaType::LongLong:
                f.type = FieldType::Integer;
                break;
            case QMetaType::Double:
                f.type = FieldType::Float;
                break;
            case QMetaType::QByteArray:
                f.type = FieldType::Graphic;
                break;
            default:
                f.type = FieldType::Text;
            }
        }
        fields.append(f);
    }
    setFields(std::move(fields));
}

} // namespace tvx::data
