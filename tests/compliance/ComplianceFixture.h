#pragma once

#include "compliance/ExposureGroupSchema.h"
#include "db/DatabaseModule.h"
#include "db/DomainInstall.h"
#include "platform/system/AppSettings.h"
#include "platform/system/Paths.h"
#include "platform/system/ScriptedInteraction.h"
#include "support/TempHome.h"
#include "support/TestServer.h"

#include <QDate>
#include <QFile>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <memory>

namespace tvx::test {

/// A fresh home and database with the measurement domains and the exposure
/// groups declared, on SQLite or (TEST_P over kBothEngines) on a PostgreSQL
/// schema of its own, with builders of clients, positions and groups.
class ComplianceFixture : public ::testing::TestWithParam<data::Engine> {
protected:
    data::Engine engine() const
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return info && info->value_param() ? GetParam() : data::Engine::Sqlite;
    }

    void SetUp() override
    {
        TVX_REQUIRE_ENGINE(engine());
        tvx::settings() = AppSettings{};
        if (engine() == data::Engine::Postgres) {
            server = std::make_unique<ServerSchema>();
            QFile ini(paths::engineIniFile());
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write(server->aliasIni());
            ini.close();
            tvx::settings().useAlias = true;
        }
        module = std::make_unique<db::DatabaseModule>();
        db::installDomains(*module);
        compliance::addExposureGroupTables(module->schema());
        compliance::addExposureGroupRules(module->connection());
        module->connectAtStart(tvx::settings(), ui);
        if (engine() == data::Engine::Postgres) {
            ASSERT_TRUE(connection().dialect().isPostgres()) << ui.texts().join('|').toStdString();
        }
        ui.clear();
    }
    void TearDown() override
    {
        module.reset();
        tvx::settings() = AppSettings{};
    }

    data::Connection& connection() { return module->connection(); }
    qint64 insert(const QString& sql, const QVariantList& params = {})
    {
        return connection().insert(sql, params).toLongLong();
    }
    qint64 count(const QString& table, const QString& where = QStringLiteral("1 = 1"),
                 const QVariantList& p = {})
    {
        QSqlQuery q =
            connection().exec(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), p);
        return q.next() ? q.value(0).toLongLong() : -1;
    }

    qint64 client(const QString& name)
    {
        return insert(QStringLiteral("INSERT INTO KLIENT (NazwaSkrocona, Adres) VALUES (?, 'Adres')"),
                      {name});
    }
    qint64 method(const QString& domain, const QString& agent, double nds, double ndsch = 0)
    {
        return insert(QStringLiteral("INSERT INTO METODYBADLAB (Dziedzina, Cecha, CechaKrotko, NDS, NDSCH) "
                                     "VALUES (?, ?, ?, ?, ?)"),
                      {domain, agent, agent.left(24), nds, ndsch > 0 ? QVariant(ndsch) : QVariant()});
    }
    /// A scope line of `methodKey` on a new order of `clientKey`.
    qint64 scopeLine(qint64 clientKey, qint64 methodKey, const QString& orderNumber, const QDate& date)
    {
        const qint64 order =
            insert(QStringLiteral("INSERT INTO ZLECENIE (NrKlienta, NumerEwidencyjnyZlecania, "
                                  "DataPrzyjecia, SposobZgloszenia) VALUES (?, ?, ?, 'telefon')"),
                   {clientKey, orderNumber, date.toString(Qt::ISODate)});
        return insert(QStringLiteral("INSERT INTO ZAKRESZLECENIA (NrZlecenia, NrMetody) VALUES (?, ?)"),
                      {order, methodKey});
    }
    /// A position of `table` tested on `date` with `fields` set.
    qint64 position(const QString& table, qint64 line, const QDate& date, const QString& name,
                    const QVariantMap& fields)
    {
        QStringList names{QStringLiteral("NrZleceniaZakr"), QStringLiteral("DataBadan"),
                          QStringLiteral("DataObliczen"), QStringLiteral("Stanowisko"),
                          QStringLiteral("MiejscePomiarow")};
        QVariantList values{line, date.toString(Qt::ISODate), date.toString(Qt::ISODate), name,
                            QStringLiteral("Hala")};
        for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
            names << it.key();
            values << it.value();
        }
        return insert(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(table, names.join(QStringLiteral(", ")),
                               QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                      values);
    }
    qint64 group(qint64 clientKey, const QString& name, const QString& agent, compliance::GroupKind kind,
                 double limit)
    {
        return insert(
            QStringLiteral("INSERT INTO GRUPYNARAZENIA (NrKlienta, Nazwa, Czynnik, Rodzaj, NDS, Jednostka) "
                           "VALUES (?, ?, ?, ?, ?, ?)"),
            {clientKey, name, agent, compliance::kindCode(kind), limit, compliance::unitOf(kind)});
    }

    TempHome home;
    std::unique_ptr<ServerSchema> server;
    ScriptedInteraction ui;
    std::unique_ptr<db::DatabaseModule> module;
};

} // namespace tvx::test
