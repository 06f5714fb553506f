#pragma once

#include "db/DatabaseModule.h"
#include "measure/MeasureDomains.h"
#include "measure/common/DomainRegistry.h"
#include "platform/data/Connection.h"
#include "platform/rtf/RtfScanner.h"
#include "platform/system/AppSettings.h"
#include "platform/system/Cp1250.h"
#include "platform/system/Paths.h"
#include "platform/system/ScriptedInteraction.h"
#include "platform/widgets/ErrorHandling.h"
#include "reports/IssuedReports.h"
#include "reports/ReportDefaults.h"
#include "reports/ReportSettingsSchema.h"
#include "support/TempHome.h"
#include "support/TestServer.h"

#include <QDate>
#include <QFile>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tvx::test {

/// A fresh home with the shipped templates, a connected database with the
/// sample rows and the report settings, a scripted user and errors recorded.
/// `declare` lets a test binary add the tables of other modules first. A
/// test made with TEST_P over tvx::test::kBothEngines runs a second time on a
/// PostgreSQL schema of its own, reached through the alias QuTervenix.
class ReportsFixture : public ::testing::TestWithParam<data::Engine> {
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
        QString error;
        ASSERT_TRUE(paths::prepareHome(&error)) << error.toStdString();
        if (onServer()) {
            server = std::make_unique<ServerSchema>();
            QFile ini(paths::engineIniFile());
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write(server->aliasIni());
            ini.close();
            tvx::settings().useAlias = true;
        }
        module = std::make_unique<db::DatabaseModule>();
        declare(*module);
        module->connectAtStart(tvx::settings(), ui);
        if (onServer()) {
            ASSERT_TRUE(module->connection().dialect().isPostgres())
                << "Serwer PostgreSQL dla testów nie odpowiada: " << ui.texts().join('|').toStdString();
        }
        widgets::setErrorHandler([this](const std::exception& e) { errors << QString::fromUtf8(e.what()); });
    }
    void TearDown() override
    {
        widgets::setErrorHandler({});
        module.reset();
        tvx::settings() = AppSettings{};
    }

    /// The measurement domains and the report module, registered as the application does it.
    virtual void declare(db::DatabaseModule& database)
    {
        measure::builtDomains().install(database);
        reports::addReportSettingsTables(database.schema());
        reports::addIssuedReportLocks(database.connection());
        database.addFreshDatabaseStep([](data::Connection& c) { reports::ensureReportDefaults(c); });
    }

    data::Connection& connection() { return module->connection(); }

    QSqlQuery exec(const QString& sql, const QVariantList& params = {})
    {
        return connection().exec(sql, params);
    }
    qint64 insert(const QString& sql, const QVariantList& params)
    {
        return connection().insert(sql, params).toLongLong();
    }
    QVariant value(const QString& sql, const QVariantList& params = {})
    {
        QSqlQuery q = exec(sql, params);
        return q.next() ? q.value(0) : QVariant();
    }
    QStringList column(const QString& sql, const QVariantList& params = {})
    {
        QSqlQuery q = exec(sql, params);
        QStringList values;
        while (q.next())
            values << q.value(0).toString();
        return values;
    }

    /// The sample order with scope lines (the latest order of the sample data).
    qint64 sampleOrder()
    {
        return value(QStringLiteral("SELECT NrZlecenia FROM ZAKRESZLECENIA ORDER BY NumerRec LIMIT 1"))
            .toLongLong();
    }
    /// The scope line of `order` whose method has `domain`.
    qint64 scopeLine(qint64 order, const QString& domain)
    {
        return value(QStringLiteral("SELECT Z.NumerRec FROM ZAKRESZLECENIA Z JOIN METODYBADLAB M ON "
                                    "(Z.NrMetody = M.NumerRec) WHERE Z.NrZlecenia = ? AND M.Dziedzina = ? "
                                    "ORDER BY Z.NumerRec LIMIT 1"),
                     {order, domain})
            .toLongLong();
    }
    void calibrate(const QString& equipmentName, const QDate& date, const QString& certificate)
    {
        exec(QStringLiteral("INSERT INTO WZORCOWANIA (NumerWyp, NrSwiadectwa, DataWzorcow, Sprawny) "
                            "SELECT NumerRec, ?, ?, 1 FROM WYPOSAZENIE WHERE Nazwa = ?"),
             {certificate, date.toString(Qt::ISODate), equipmentName});
    }
    /// A client with one order; returns the order.
    qint64 makeOrder(const QString& clientName, const QString& number)
    {
        const qint64 client = insert(QStringLiteral("INSERT INTO KLIENT (NazwaSkrocona, NazwaPelna, Adres) "
                                                    "VALUES (?, ?, 'ul. Próbna 1, 00-001 Warszawa')"),
                                     {clientName, clientName});
        return insert(
            QStringLiteral("INSERT INTO ZLECENIE (NrKlienta, SposobZgloszenia, NumerEwidencyjnyZlecania, "
                           "DataPrzyjecia) VALUES (?, 'Pismo', ?, '2026-12-01')"),
            {client, number});
    }
    /// A scope line of `order` with the first sample method of `domain`, staffed by `staff`.
    qint64 addLine(qint64 order, const QString& domain, const QStringList& staff = {})
    {
        const QVariant method = value(
            QStringLiteral("SELECT NumerRec FROM METODYBADLAB WHERE Dziedzina = ? ORDER BY NumerRec LIMIT 1"),
            {domain});
        const qint64 line =
            insert(QStringLiteral("INSERT INTO ZAKRESZLECENIA (NrZlecenia, NrMetody) VALUES (?, ?)"),
                   {order, method});
        for (const QString& name : staff)
            insert(QStringLiteral("INSERT INTO PERSONELZLEC (NrZlecZakr, ImieNazwisko) VALUES (?, ?)"),
                   {line, name});
        return line;
    }
    void setSetting(const QString& table, const QString& field, const QVariant& v)
    {
        exec(QStringLiteral("UPDATE %1 SET %2 = ?").arg(table, field), {v});
    }

    QString reportPath(const QString& name = QStringLiteral("raport.rtf")) const { return home.file(name); }

    static QByteArray readBytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    /// The report as text (its bytes are cp1250).
    static QString readReport(const QString& path) { return fromCp1250(readBytes(path)); }

    TempHome home;
    std::unique_ptr<ServerSchema> server;
    ScriptedInteraction ui;
    std::unique_ptr<db::DatabaseModule> module;
    QStringList errors;
};

} // namespace tvx::test
