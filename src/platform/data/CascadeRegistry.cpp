#include "CascadeRegistry.h"

#include "RecordGuards.h"

#include "Connection.h"
#include "SqlErrors.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace tvx::data {

void CascadeRegistry::addChild(const QString& parentTable, const CascadeLink& link)
{
    rules_[parentTable.toUpper()].append(Rule{link, {}});
}

void CascadeRegistry::addResolver(const QString& parentTable, Resolver resolver)
{
    rules_[parentTable.toUpper()].append(Rule{{}, std::move(resolver)});
}

bool CascadeRegistry::hasRules(const QString& table) const
{
    return rules_.contains(table.toUpper());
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
    for (const CascadeLink& link : linksOf(c, parentTable, parentRow)) {
        const QVariant parentValue = parentRow.value(link.parentField);
        if (parentValue.isNull())
            continue;
        const QString where =
            QStringLiteral(" FROM %1 WHERE %2 = ?").arg(quoted(link.childTable), quoted(link.childField));
        if (!hasRules(link.childTable)) {
            // A leaf table: one statement removes all its rows of this parent.
            c.exec(QStringLiteral("DELETE") + where, {parentValue});
            continue;
        }
        // Read the children first, then descend: no statement stays open
        // while the deeper levels run their own.
        QList<QVariantMap> children;
        QSqlQuery q = c.exec(QStringLiteral("SELECT rowid AS tvx_rowid, *") + where, {parentValue});
        const TableDef* def = c.schema().table(link.childTable);
        while (q.next()) {
            const QSqlRecord rec = q.record();
            QVariantMap child;
            for (int i = 0; i < rec.count(); ++i) {
                // Rules name fields as declared; the engine may report them in lower case.
                const FieldDef* f = def ? def->field(rec.fieldName(i)) : nullptr;
                child.insert(f ? f->name : rec.fieldName(i), rec.value(i));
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
