#pragma once

#include "db/DatabaseModule.h"
#include "platform/system/AppSettings.h"
#include "platform/system/Paths.h"
#include "platform/system/ScriptedInteraction.h"
#include "platform/widgets/ErrorHandling.h"
#include "support/TempHome.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <memory>

namespace tvx::test {

/// A fresh home with default settings, a connected database module with the
/// sample rows, a scripted user and errors recorded instead of shown.
class AppFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        tvx::settings() = AppSettings{};
        module = std::make_unique<db::DatabaseModule>();
        module->connectAtStart(tvx::settings(), ui);
        widgets::setErrorHandler([this](const std::exception& e) { errors << QString::fromUtf8(e.what()); });
    }
    void TearDown() override
    {
        widgets::setErrorHandler({});
        module.reset();
    }

    int count(const QString& table, const QString& where = {}, const QVariantList& params = {})
    {
        QSqlQuery q = module->connection().exec(
            QStringLiteral("SELECT count(*) FROM ") + table + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where),
            params);
        q.next();
        return q.value(0).toInt();
    }

    TempHome home;
    ScriptedInteraction ui;
    std::unique_ptr<db::DatabaseModule> module;
    QStringList errors;
};

} // namespace tvx::test
