#pragma once

#include "db/DatabaseModule.h"
#include "platform/data/DatabaseError.h"
#include "platform/system/AppSettings.h"
#include "platform/system/ScriptedInteraction.h"
#include "platform/system/Paths.h"
#include "support/TempHome.h"
#include "support/TestServer.h"

#include <QFile>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <memory>

namespace tvx::test {

/// A fresh home with default settings and a database module not yet
/// connected. A test made with TEST_F runs on the local SQLite database; one
/// made with TEST_P over tvx::test::kBothEngines runs a second time on a
/// PostgreSQL schema of its own, reached through the alias QuTervenix.
class DbFixture : public ::testing::TestWithParam<data::Engine> {
protected:
    data::Engine engine() const
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return info && info->value_param() ? GetParam() : data::Engine::Sqlite;
    }
    bool onServer() const { return engine() == data::Engine::Postgres; }

    void SetUp() override
    {
        TVX_REQUIRE_ENGINE(engine());
        tvx::settings() = AppSettings{};
        if (onServer()) {
            server = std::make_unique<ServerSchema>();
            QFile ini(paths::engineIniFile());
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write(server->aliasIni());
            ini.close();
            tvx::settings().useAlias = true;
        }
        module = std::make_unique<db::DatabaseModule>();
    }
    void TearDown() override { module.reset(); }

    void connectLocal()
    {
        module->connectAtStart(tvx::settings(), ui);
        // A server that cannot be reached would fall back to the local data: say so.
        if (onServer()) {
            ASSERT_TRUE(module->connection().dialect().isPostgres())
                << "Serwer PostgreSQL dla testów nie odpowiada: " << ui.texts().join('|').toStdString();
        }
    }

    int count(const QString& table, const QString& where = {}, const QVariantList& params = {})
    {
        QSqlQuery q =
            module->connection().exec(QStringLiteral("SELECT count(*) FROM ") + table +
                                          (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where),
                                      params);
        q.next();
        return q.value(0).toInt();
    }

    qint64 insert(const QString& sql, const QVariantList& params)
    {
        return module->connection().insert(sql, params).toLongLong();
    }

    // Small builders of the rows a test needs.
    qint64 makeClient(const QString& name)
    {
        return insert(
            QStringLiteral(
                "INSERT INTO KLIENT (NazwaSkrocona, Adres) VALUES (?, 'ul. Próbna 1, 00-001 Warszawa')"),
            {name});
    }
    qint64 makeOrder(qint64 client, const QString& number)
    {
        return insert(
            QStringLiteral(
                "INSERT INTO ZLECENIE (NrKlienta, SposobZgloszenia, NumerEwidencyjnyZlecania, DataPrzyjecia) "
                "VALUES (?, 'Osobiście', ?, '2026-12-01')"),
            {client, number});
    }
    qint64 makeMethod(const QString& domain)
    {
        return insert(
            QStringLiteral(
                "INSERT INTO METODYBADLAB (Dziedzina, Cecha, CechaKrotko, GranicaOznaczalnosci, Wlasna, "
                "OblNiepRozsz, KrotnoscMiejsc, WynikMiejsc, Akredytowana) VALUES (?, 'Hałas', 'Hałas', 0, 1, "
                "2, 2, 1, 1)"),
            {domain});
    }
    qint64 makeScopeLine(qint64 order, qint64 method)
    {
        const qint64 line =
            insert(QStringLiteral("INSERT INTO ZAKRESZLECENIA (NrZlecenia, NrMetody) VALUES (?, ?)"),
                   {order, method});
        insert(
            QStringLiteral("INSERT INTO PERSONELZLEC (NrZlecZakr, ImieNazwisko) VALUES (?, 'Jan Kowalski')"),
            {line});
        insert(QStringLiteral("INSERT INTO WYPZLEC (NrZlecZakr, NrWyposazenia) VALUES (?, 1)"), {line});
        return line;
    }

    TempHome home;
    std::unique_ptr<ServerSchema> server;
    ScriptedInteraction ui;
    std::unique_ptr<db::DatabaseModule> module;
};

} // namespace tvx::test
