/*
 * Shared base for the method tests. SetUp builds a fresh module, registers the method rules on its
 * connection and connects at start. The helpers give tests short ways to count rows, read one
 * value, insert and get the new key, find a sample method, and create an order that uses a method.
 * All helpers go through the module's connection, so they are valid only between SetUp and
 * TearDown.
 */
#pragma once

#include "db/DatabaseModule.h"
#include "methods/MethodRules.h"
#include "platform/system/AppSettings.h"
#include "platform/system/ScriptedInteraction.h"
#include "platform/widgets/ErrorHandling.h"
#include "support/TempHome.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <memory>

namespace tvx::test {

/// A fresh home and database with the sample rows, the methods' rules
/// registered, a scripted user and errors recorded instead of shown.
class MethodsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        tvx::settings() = AppSettings{};
        module = std::make_unique<db::DatabaseModule>();
        // The rules are added to the connection before connectAtStart runs.
        methods::addMethodRules(module->connection());
        module->connectAtStart(tvx::settings(), ui);
        // Exceptions reaching the error handler are collected in errors instead of shown, so tests
        // can assert that none occurred.
        widgets::setErrorHandler([this](const std::exception& e) { errors << QString::fromUtf8(e.what()); });
        // Drops interactions recorded during start so tests see only their own.
        ui.clear();
    }
    void TearDown() override
    {
        // The handler captures this, so it is removed before the fixture is torn down.
        widgets::setErrorHandler({});
        module.reset();
    }

    data::Connection& connection() { return module->connection(); }

    // count(*) always returns one row, so the result of next is not checked. An empty where counts
    // the whole table.
    int count(const QString& table, const QString& where = {}, const QVariantList& params = {})
    {
        QSqlQuery q = connection().exec(QStringLiteral("SELECT count(*) FROM ") + table +
                                            (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where),
                                        params);
        q.next();
        return q.value(0).toInt();
    }

    QVariant scalar(const QString& sql, const QVariantList& params = {})
    {
        QSqlQuery q = connection().exec(sql, params);
        // Returns a null QVariant when the query yields no row.
        return q.next() ? q.value(0) : QVariant();
    }

    qint64 insert(const QString& sql, const QVariantList& params)
    {
        return connection().exec(sql, params).lastInsertId().toLongLong();
    }

    /// The key of the first sample method of `domain`.
    qint64 sampleMethod(const QString& domain)
    {
        // When the domain has no method, min yields NULL and the key comes back as 0.
        return scalar(QStringLiteral("SELECT min(NumerRec) FROM METODYBADLAB WHERE Dziedzina = ?"), {domain})
            .toLongLong();
    }

    /// An order of a new client whose scope uses `method`.
    qint64 makeOrderUsing(const QString& client, const QString& number, qint64 method)
    {
        const qint64 c = insert(
            QStringLiteral("INSERT INTO KLIENT (NazwaSkrocona, Adres) VALUES (?, 'ul. Polna 1')"), {client});
        const qint64 o =
            insert(QStringLiteral("INSERT INTO ZLECENIE (NrKlienta, SposobZgloszenia, "
                                  "NumerEwidencyjnyZlecania, DataPrzyjecia) VALUES (?, 'Pismo', ?, "
                                  "'2026-03-02')"),
                   {c, number});
        insert(QStringLiteral("INSERT INTO ZAKRESZLECENIA (NrZlecenia, NrMetody) VALUES (?, ?)"),
               {o, method});
        return o;
    }

    // Declared before module, so module is destroyed first and home outlives the database.
    TempHome home;
    ScriptedInteraction ui;
    std::unique_ptr<db::DatabaseModule> module;
    QStringList errors;
};

} // namespace tvx::test
