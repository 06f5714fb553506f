// Benchmarks of what users wait for in the main window: moving through a
// large client list (each move refetches the client's orders and the first
// order's scope lines) and opening the main tables at start. The bare SQL
// queries that fetch the same rows are measured in the same run, so the cost
// of the dataset layer can be read off directly. Each runs on the local SQLite
// database (argument 0) and on a PostgreSQL server over a local socket
// (argument 1; tools/bench.sh starts a private server), which holds a copy of
// the same rows made by the copy-database code.
#include "db/DatabaseCopy.h"
#include "db/DatabaseModule.h"
#include "platform/system/AppSettings.h"
#include "platform/system/Paths.h"
#include "platform/system/ScriptedInteraction.h"
#include "support/ServerSchema.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

constexpr int kClients = 10000;
constexpr int kOrdersPerClient = 5;
constexpr int kLinesPerOrder = 3;

struct World {
    QTemporaryDir home;
    tvx::ScriptedInteraction ui;
    std::unique_ptr<tvx::db::DatabaseModule> module;

    World()
    {
        qputenv("TERVENIX_HOME", home.path().toUtf8());
        module = std::make_unique<tvx::db::DatabaseModule>();
        module->connectLocal();
        fill();
        module->connectAtStart(tvx::settings(), ui);
    }

    void fill()
    {
        auto& c = module->connection();
        tvx::data::Transaction tx(c);
        QList<qint64> methods;
        for (const char* d : {"HS", "DO", "OS", "CD"}) {
            methods << c.exec(QStringLiteral("INSERT INTO METODYBADLAB (Dziedzina, Cecha, CechaKrotko, GranicaOznaczalnosci, "
                                             "Wlasna, OblNiepRozsz, KrotnoscMiejsc, WynikMiejsc, Akredytowana, Opis) "
                                             "VALUES (?, 'Czynnik', 'Czynnik', 0.1, 1, 2, 2, 1, 1, 'Metoda badawcza')"),
                              {QString::fromLatin1(d)})
                           .lastInsertId()
                           .toLongLong();
        }
        QSqlQuery client = c.prepare(QStringLiteral(
            "INSERT INTO KLIENT (NazwaSkrocona, NazwaPelna, Adres, NIP, Telefon1T) VALUES (?, ?, ?, '5250000000', '22 000 00 00')"));
        QSqlQuery order = c.prepare(QStringLiteral(
            "INSERT INTO ZLECENIE (NrKlienta, SposobZgloszenia, NumerEwidencyjnyZlecania, DataPrzyjecia, TerminRealizacji) "
            "VALUES (?, 'Osobiście', ?, '2026-10-01', '2026-11-01')"));
        QSqlQuery line = c.prepare(QStringLiteral("INSERT INTO ZAKRESZLECENIA (NrZlecenia, NrMetody) VALUES (?, ?)"));
        int orderNo = 0;
        for (int i = 0; i < kClients; ++i) {
            client.addBindValue(QStringLiteral("Klient %1").arg(i));
            client.addBindValue(QStringLiteral("Przedsiębiorstwo Produkcyjne nr %1 Spółka z o.o.").arg(i));
            client.addBindValue(QStringLiteral("ul. Przemysłowa %1, 40-001 Katowice").arg(i));
            c.exec(client);
            const qint64 clientId = client.lastInsertId().toLongLong();
            for (int o = 0; o < kOrdersPerClient; ++o) {
                order.addBindValue(clientId);
                order.addBindValue(QStringLiteral("%1/2026").arg(++orderNo));
                c.exec(order);
                const qint64 orderId = order.lastInsertId().toLongLong();
                for (int l = 0; l < kLinesPerOrder; ++l) {
                    line.addBindValue(orderId);
                    line.addBindValue(methods[l % methods.size()]);
                    c.exec(line);
                }
            }
        }
        tx.commit();
    }
};

/// The same rows on a PostgreSQL server, copied from the local world.
struct ServerWorld {
    QTemporaryDir home;
    tvx::test::ServerSchema schema;
    tvx::ScriptedInteraction ui;
    std::unique_ptr<tvx::db::DatabaseModule> module;

    explicit ServerWorld(World& local)
    {
        qputenv("TERVENIX_HOME", home.path().toUtf8());
        QFile ini(tvx::paths::engineIniFile());
        if (!ini.open(QIODevice::WriteOnly) || ini.write(schema.aliasIni()) < 0)
            throw std::runtime_error("engine ini");
        ini.close();
        tvx::AppSettings settings;
        settings.useAlias = true;
        module = std::make_unique<tvx::db::DatabaseModule>(QStringLiteral("Serwer"));
        module->connectEmptyTarget(settings);
        QElapsedTimer timer;
        timer.start();
        qint64 rows = 0;
        for (const auto& t : tvx::db::copyDatabase(local.module->connection(), module->connection(), module->schema()))
            rows += t.rows;
        std::fprintf(stderr, "copy-database SQLite -> PostgreSQL: %lld rows in %lld ms\n", static_cast<long long>(rows),
                     static_cast<long long>(timer.elapsed()));
        module->connectAtStart(settings, ui);
        if (!module->connection().dialect().isPostgres())
            throw std::runtime_error("the server copy could not be opened");
    }
};

World& world()
{
    static World w;
    return w;
}

/// The database of the benchmark's engine argument; null, with the
/// benchmark skipped, when no PostgreSQL server is named.
tvx::db::DatabaseModule* databaseOrSkip(benchmark::State& state)
{
    if (state.range(0) == 0)
        return world().module.get();
    if (!tvx::test::testServerConfigured()) {
        state.SkipWithError("no PostgreSQL server: TERVENIX_TEST_PG is not set (tools/bench.sh sets it)");
        return nullptr;
    }
    static ServerWorld server(world());
    return server.module.get();
}

void BM_MoveClientCursor(benchmark::State& state)
{
    tvx::db::DatabaseModule* db = databaseOrSkip(state);
    if (!db)
        return;
    auto& clients = db->clients();
    clients.first();
    for (auto _ : state) {
        clients.next();
        if (clients.eof())
            clients.first();
        benchmark::DoNotOptimize(db->scopeLines().recordCount());
    }
}
BENCHMARK(BM_MoveClientCursor)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same rows fetched with two prepared statements and no dataset layer.
void BM_BareQueriesForOneClient(benchmark::State& state)
{
    tvx::db::DatabaseModule* db = databaseOrSkip(state);
    if (!db)
        return;
    auto& c = db->connection();
    QSqlQuery orders = c.prepare(QStringLiteral("SELECT * FROM ZLECENIE WHERE NrKlienta = ? ORDER BY NrKlienta, rowid"));
    // Scope lines show six fields of their method, so the bare query joins it.
    QSqlQuery lines = c.prepare(QStringLiteral(
        "SELECT z.*, m.Dziedzina, m.CechaKrotko, m.MetodaPobProbekPow, m.Podwykonawca, m.GranicaOznaczalnosci, m.Opis "
        "FROM ZAKRESZLECENIA z LEFT JOIN METODYBADLAB m ON m.NumerRec = z.NrMetody "
        "WHERE z.NrZlecenia = ? ORDER BY z.NrZlecenia, z.rowid"));
    qint64 client = 1;
    for (auto _ : state) {
        client = client % kClients + 1;
        orders.addBindValue(client);
        c.exec(orders);
        qint64 firstOrder = -1;
        int values = 0;
        while (orders.next()) {
            if (firstOrder < 0)
                firstOrder = orders.value(0).toLongLong();
            for (int i = 0; i < 12; ++i)
                values += orders.value(i).isNull() ? 0 : 1;
        }
        lines.addBindValue(firstOrder);
        c.exec(lines);
        while (lines.next())
            for (int i = 0; i < 9; ++i)
                values += lines.value(i).isNull() ? 0 : 1;
        benchmark::DoNotOptimize(values);
    }
}
BENCHMARK(BM_BareQueriesForOneClient)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_OpenMainTables(benchmark::State& state)
{
    tvx::db::DatabaseModule* db = databaseOrSkip(state);
    if (!db)
        return;
    auto& m = *db;
    for (auto _ : state) {
        m.clients().close();
        m.orders().close();
        m.scopeLines().close();
        m.methods().close();
        m.clients().open();
        m.orders().open();
        m.scopeLines().open();
        m.methods().open();
        m.clients().last();
    }
}
BENCHMARK(BM_OpenMainTables)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The bare query that reads every client row, for comparison with opening.
void BM_BareReadAllClients(benchmark::State& state)
{
    tvx::db::DatabaseModule* db = databaseOrSkip(state);
    if (!db)
        return;
    auto& c = db->connection();
    for (auto _ : state) {
        QSqlQuery q = c.exec(QStringLiteral("SELECT rowid, * FROM KLIENT ORDER BY rowid"));
        int values = 0;
        while (q.next())
            for (int i = 0; i < 11; ++i)
                values += q.value(i).isNull() ? 0 : 1;
        benchmark::DoNotOptimize(values);
    }
}
BENCHMARK(BM_BareReadAllClients)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Printouts measure text with fonts, which needs the GUI application.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    world();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
