#include "ChangeHistory.h"

#include "platform/data/ChangeLog.h"
#include "platform/data/Connection.h"
#include "platform/data/Schema.h"
#include "platform/system/Formats.h"
#include "platform/system/StoredDate.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace tvx::history {

namespace {

const QString kLog = QString::fromLatin1(data::changelog::kTable);
// Table, field and value travel in one text: names never hold the separator,
// and the value comes last, after a mark telling an empty value from none.
const QChar kSeparator = QLatin1Char('|');

QString describing(const QString& column)
{
    return QStringLiteral("coalesce(Tabela, '') || '|' || coalesce(Pole, '') || '|' || CASE WHEN %1 IS NULL THEN '0' ELSE '1' || "
                          "%1 END")
        .arg(column);
}

} // namespace

HistorySql historySql(const data::Schema& schema, const HistoryFilter& filter)
{
    HistorySql out;
    QStringList where;
    if (!filter.table.isEmpty()) {
        // The record itself, then level by level the rows linked below it:
        // a row belongs to the record when its log lines name a master that does.
        QStringList terms{QStringLiteral("(Tabela = ? AND Klucz = ?)")};
        QVariantList params{filter.table, filter.key};
        if (filter.withDetails) {
            struct Level {
                QString table;
                QString keys; ///< SQL giving the keys of the level's rows
                QVariantList params;
            };
            QList<Level> levels{{filter.table, QStringLiteral("?"), {filter.key}}};
            for (int depth = 0; depth < 4 && !levels.isEmpty(); ++depth) {
                QList<Level> next;
                for (const Level& l : levels) {
                    for (const QString& child : schema.changeLog().childrenOf(l.table)) {
                        terms << QStringLiteral("(Tabela = ? AND Nadrzedny IN (%1))").arg(l.keys);
                        params << child << l.params;
                        next.append({child,
                                     QStringLiteral("SELECT Klucz FROM %1 WHERE Tabela = ? AND Nadrzedny IN (%2)")
                                         .arg(kLog, l.keys),
                                     QVariantList{child} + l.params});
                    }
                }
                levels = next;
            }
        }
        where << QLatin1Char('(') + terms.join(QStringLiteral(" OR ")) + QLatin1Char(')');
        out.params << params;
    }
    if (!filter.person.isEmpty()) {
        where << QStringLiteral("Osoba = ?");
        out.params << filter.person;
    }
    if (filter.from) {
        where << QStringLiteral("Czas >= ?");
        out.params << filter.from->toString(Qt::ISODate);
    }
    if (filter.to) {
        where << QStringLiteral("Czas < ?");
        out.params << filter.to->addDays(1).toString(Qt::ISODate);
    }
    out.sql = QStringLiteral("SELECT NumerRec, Czas, Tabela, Klucz, Nadrzedny, Rodzaj, Pole, Stara, Nowa, Operacja, "
                             "Osoba, Komputer, UzytkownikBazy, %1 AS StaraOpis, %2 AS NowaOpis FROM %3")
                  .arg(describing(QStringLiteral("Stara")), describing(QStringLiteral("Nowa")), kLog);
    if (!where.isEmpty())
        out.sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    out.sql += QStringLiteral(" ORDER BY Czas DESC, NumerRec DESC");
    // Named values for a Query; in the order they were bound.
    QString named;
    int n = 0;
    for (const QChar c : std::as_const(out.sql))
        named += c == QLatin1Char('?') ? QStringLiteral(":p%1").arg(n++) : QString(c);
    out.sql = named;
    return out;
}

QString HistorySql::positional() const
{
    static const QRegularExpression name(QStringLiteral(":p\\d+"));
    return QString(sql).replace(name, QStringLiteral("?"));
}

QList<ChangeLine> readHistory(const data::Connection& connection, const HistoryFilter& filter)
{
    const HistorySql h = historySql(connection.schema(), filter);
    QSqlQuery q = connection.exec(h.positional(), h.params);
    QList<ChangeLine> out;
    while (q.next()) {
        ChangeLine l;
        l.time = q.value(1).toString();
        l.table = q.value(2).toString();
        l.key = q.value(3);
        l.parent = q.value(4);
        l.kind = q.value(5).toString();
        l.field = q.value(6).toString();
        l.oldValue = q.value(7);
        l.newValue = q.value(8);
        l.operation = q.value(9).toString();
        l.person = q.value(10).toString();
        l.computer = q.value(11).toString();
        l.serverUser = q.value(12).toString();
        out << l;
    }
    return out;
}

QStringList loggedPersons(const data::Connection& connection)
{
    QSqlQuery q = connection.exec(
        QStringLiteral("SELECT Osoba FROM %1 WHERE Osoba IS NOT NULL GROUP BY Osoba ORDER BY Osoba COLLATE POLISH").arg(kLog));
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

QString displayValue(const data::Schema& schema, const QString& table, const QString& field, const QVariant& stored)
{
    if (stored.isNull())
        return {};
    const QString text = stored.toString();
    const data::TableDef* t = schema.table(table);
    const data::FieldDef* f = t ? t->field(field) : nullptr;
    if (!f)
        return text;
    switch (f->type) {
    case data::FieldType::Float: {
        bool ok = false;
        const double v = text.toDouble(&ok);
        return ok ? formats::general(v) : text;
    }
    case data::FieldType::Boolean: {
        const bool yes = text != QLatin1String("0");
        if (yes)
            return f->trueText.isEmpty() ? QStringLiteral("Tak") : f->trueText;
        return f->falseText.isEmpty() ? QStringLiteral("Nie") : f->falseText;
    }
    case data::FieldType::Date:
        return formats::storedDate(text, text);
    default:
        return text;
    }
}

QString describedValue(const data::Schema& schema, const QVariant& described)
{
    const QString s = described.toString();
    const int first = int(s.indexOf(kSeparator));
    const int second = first < 0 ? -1 : int(s.indexOf(kSeparator, first + 1));
    if (second < 0 || second + 1 >= s.size() || s.at(second + 1) == QLatin1Char('0'))
        return {};
    return displayValue(schema, s.left(first), s.mid(first + 1, second - first - 1), s.mid(second + 2));
}

QString fieldCaption(const data::Schema& schema, const QString& table, const QString& field)
{
    if (field.isEmpty())
        return {};
    const data::TableDef* t = schema.table(table);
    const data::FieldDef* f = t ? t->field(field) : nullptr;
    return f && !f->displayLabel.isEmpty() && f->displayLabel != field
               ? QStringLiteral("%1 (%2)").arg(f->displayLabel, field)
               : field;
}

QString timeText(const QVariant& stored)
{
    const QString s = stored.toString();
    if (s.size() < 19)
        return s;
    return formats::storedDate(s.left(10), s.left(10)) + QLatin1Char(' ') + s.mid(11, 8);
}

} // namespace tvx::history
