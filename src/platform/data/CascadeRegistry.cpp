#include "CascadeRegistry.h"

#include "RecordGuards.h"

#include "Connection.h"
#include "SqlErrors.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace tvx::data {

void CascadeRegistry::addChild(const QString& parentTable, const CascadeLink& link)
{
    rules_[parentTable.toUpper()].append(Rule{parentTable, link, {}});
}

void CascadeRegistry::addResolver(const QString& parentTable, Resolver resolver)
{
    rules_[parentTable.toUpper()].append(Rule{parentTable, {}, std::move(resolver)});
}

bool CascadeRegistry::hasRules(const QString& table) const
{
    return rules_.contains(table.toUpper());
}

QList<std::pair<QString, CascadeLink>> CascadeRegistry::declaredLinks() const
{
    QList<std::pair<QString, CascadeLink>> links;
    for (const QList<Rule>& rules : rules_)
        for (const Rule& r : rules)
            if (!r.resolver)
                links.append({r.parentTable, r.link});
    return links;
}

QList<CascadeLink> CascadeRegistry::linksOf(const Connection& c, const QString& table,
                                            const QVariantMap& row) const
{
    QList<CascadeLink> links;
    for (const Rule& r : rules_.value(table.toUpper())) {
        if (r.resolver)
            links += r.resolver(c, row);
        else
            links.append(r.link);
    }
    return links;
}

void CascadeRegistry::deleteDependants(const Connection& c, const QString& parentTable,
                                       const QVariantMap& parentRow) const
{
    const SqlDialect& dialect = c.dialect();
    const QString freeColumn = QString::fromLatin1(SqlDialect::kFreeColumn);
    for (const CascadeLink& link : linksOf(c, parentTable, parentRow)) {
        const QVariant parentValue = parentRow.value(link.parentField);
        if (parentValue.isNull())
            continue;
        if (!hasRules(link.childTable)) {
            // A leaf table: one statement removes all its rows of this parent,
            // unless another computer has one of them in edit.
            QSqlQuery q =
                c.exec(dialect.deleteDependantsSql(link.childTable, link.childField), {parentValue});
            while (q.next())
                if (!q.value(freeColumn).toBool())
                    throw recordLockedError(link.childTable, q.value(QStringLiteral("tvx_rowid")));
            continue;
        }
        // Read (and on the server hold) the children first, then descend: no
        // statement stays open while the deeper levels run their own, and a
        // row added under a child meanwhile is either seen here or refused.
        QList<QVariantMap> children;
        QSqlQuery q =
            c.exec(dialect.dependantsForDeletionSql(link.childTable, link.childField), {parentValue});
        const TableDef* def = c.schema().table(link.childTable);
        while (q.next()) {
            const QSqlRecord rec = q.record();
            QVariantMap child;
            for (int i = 0; i < rec.count(); ++i) {
                const QString name = rec.fieldName(i);
                if (name.compare(freeColumn, Qt::CaseInsensitive) == 0) {
                    if (!rec.value(i).toBool())
                        throw recordLockedError(link.childTable, rec.value(QStringLiteral("tvx_rowid")));
                    continue;
                }
                // Rules name fields as declared; the engine may report them in lower case.
                const FieldDef* f = def ? def->field(name) : nullptr;
                child.insert(f ? f->name : name, rec.value(i));
            }
            children.append(child);
        }
        q.finish();
        for (const QVariantMap& child : children) {
            // A row something holds (an issued report's) stops the whole deletion.
            c.guards().checkLocks(c, link.childTable, child);
            deleteDependants(c, link.childTable, child);
            c.exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoted(link.childTable)),
                   {child.value(QStringLiteral("tvx_rowid"))});
        }
    }
}

} // namespace tvx::data
