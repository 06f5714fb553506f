#pragma once

#include "app/ModuleWiring.h"
#include "db/DatabaseModule.h"
#include "import/ParadoxImport.h"
#include "platform/data/Connection.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>

namespace tvx::test {

/// Every table of the program, declared as the program declares them. A
/// copy: the module that declares them must not outlive the application.
inline const data::Schema& programSchema()
{
    static const data::Schema schema = [] {
        db::DatabaseModule module(QStringLiteral("SchemaOnly"));
        app::registerModules(module);
        return module.schema();
    }();
    return schema;
}

/// Every link between the program's tables, as the program declares them.
inline const import::ImportLinks& programLinks()
{
    static const import::ImportLinks links = [] {
        db::DatabaseModule module(QStringLiteral("LinksOnly"));
        app::registerModules(module);
        return module.links();
    }();
    return links;
}

/// Values compare as the database gives them back; numbers by value.
inline ::testing::AssertionResult sameValue(const QVariant& stored, const QVariant& expected)
{
    if (stored.isNull() || expected.isNull()) {
        if (stored.isNull() && expected.isNull())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "stored '" << stored.toString().toStdString()
                                             << "', expected '" << expected.toString().toStdString() << "'";
    }
    if (expected.typeId() == QMetaType::Double) {
        if (stored.toDouble() == expected.toDouble())
            return ::testing::AssertionSuccess();
    } else if (stored.toString() == expected.toString()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "stored '" << stored.toString().toStdString() << "', expected '"
                                         << expected.toString().toStdString() << "'";
}

inline qint64 rowCount(data::Connection& c, const QString& table)
{
    QSqlQuery q = c.exec(QStringLiteral("SELECT count(*) FROM ") + table);
    return q.next() ? q.value(0).toLongLong() : -1;
}

} // namespace tvx::test
