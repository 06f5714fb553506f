#pragma once

#include "platform/data/Connection.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Table.h"
#include "support/TempHome.h"
#include "support/TestServer.h"

#include <QDir>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <memory>

namespace tvx::test {

/// A small three-level schema (client-like master, orders-like detail, lines
/// below them) and a lookup table, on a fresh database of the engine the
/// test runs on: a SQLite file in a temporary home, or a schema of its own on
/// the tests' PostgreSQL server.
class DataFixture : public ::testing::TestWithParam<data::Engine> {
protected:
    /// The engine of this test: its parameter; fixtures whose tests are not
    /// parametrised (the widget tests) run on SQLite.
    virtual data::Engine engine() const { return GetParam(); }
    bool onServer() const { return engine() == data::Engine::Postgres; }

    /// Opens `c` on this test's database (the same one each time).
    void openDatabase(data::Connection& c)
    {
        if (onServer())
            c.openServer(server->location());
        else
            c.open(QDir(home.path()).filePath(QStringLiteral("test.sqlite")));
    }

    /// The tables of these tests: a client-like master, orders-like details,
    /// lines below them, and a lookup table.
    static std::shared_ptr<data::Schema> makeSchema()
    {
        using data::FieldType;
        auto schema = std::make_shared<data::Schema>();
        data::TableDef master(QStringLiteral("MASTER"));
        master.autoInc();
        master.text(QStringLiteral("Nazwa"), 10)
            .req()
            .notNull(QStringLiteral("Pole \"nazwa\" nie może pozostać niewypełnione."));
        master.text(QStringLiteral("Adres"), 40).req();
        master.number(QStringLiteral("Kwota"));
        master.boolean(QStringLiteral("Sprawny"))
            .boolTexts(QStringLiteral("Sprawny"), QStringLiteral("Nie sprawny"));
        master.date(QStringLiteral("Data")).format(QStringLiteral("dd/mm/yyyy"));
        master.text(QStringLiteral("Kod"), 8);
        master.addIndex(QStringLiteral("Kod"), {QStringLiteral("Kod")}, true);
        schema->add(master);

        data::TableDef detail(QStringLiteral("DETAIL"));
        detail.autoInc();
        detail.integer(QStringLiteral("NrMaster")).req();
        detail.text(QStringLiteral("Opis"), 40);
        detail.integer(QStringLiteral("NrKat"));
        detail.lookup(QStringLiteral("KatNazwa"), FieldType::Text, 40, QStringLiteral("NrKat"),
                      QStringLiteral("KAT"), QStringLiteral("NumerRec"), QStringLiteral("Nazwa"));
        detail.addIndex(QStringLiteral("Master"), {QStringLiteral("NrMaster")});
        schema->add(detail);

        data::TableDef line(QStringLiteral("LINE"));
        line.autoInc();
        line.integer(QStringLiteral("NrDetail")).req();
        line.number(QStringLiteral("Wartosc"));
        line.addIndex(QStringLiteral("Detail"), {QStringLiteral("NrDetail")});
        schema->add(line);

        data::TableDef kat(QStringLiteral("KAT"));
        kat.autoInc();
        kat.text(QStringLiteral("Nazwa"), 40);
        schema->add(kat);

        return schema;
    }

    void SetUp() override
    {
        TVX_REQUIRE_ENGINE(engine());
        if (onServer())
            server = std::make_unique<ServerSchema>();
        auto schema = makeSchema();
        declare(*schema);
        schema_ = schema;
        conn.setSchema(schema);
        openDatabase(conn);
        QSqlDatabase db = conn.database();
        schema->apply(db, conn.dialect());
    }
    void TearDown() override { conn.close(); }

    /// A test's own additions to the schema, before it is applied.
    virtual void declare(data::Schema&) {}

    /// Rows of `table` in the database file, whatever the datasets show.
    int countRows(const QString& table, const QString& where = {})
    {
        QSqlQuery q = conn.exec(QStringLiteral("SELECT count(*) FROM ") + table +
                                (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where));
        q.next();
        return q.value(0).toInt();
    }

    qint64 addMaster(data::Table& t, const QString& name, const QString& address = QStringLiteral("Adres"))
    {
        t.append();
        t.field(QStringLiteral("Nazwa")).setValue(name);
        t.field(QStringLiteral("Adres")).setValue(address);
        t.post();
        return t.field(QStringLiteral("NumerRec")).asInt64();
    }

    /// A second connection to the same database, as another computer has.
    std::unique_ptr<data::Connection> otherComputer(const QString& name = QStringLiteral("other"))
    {
        auto c = std::make_unique<data::Connection>(name);
        c->setSchema(schema_);
        openDatabase(*c);
        return c;
    }

    TempHome home;
    std::unique_ptr<ServerSchema> server;
    std::shared_ptr<data::Schema> schema_;
    data::Connection conn{QStringLiteral("test")};
};

} // namespace tvx::test
