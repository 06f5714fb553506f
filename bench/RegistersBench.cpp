// The registers over a large laboratory: 10 000 clients with 50 000 orders,
// one scope line and one position each (noise, chemical agents and hot
// environment in turn). Targets: the due-date search, opening the order
// register and its export each under one second.
#include "app/ModuleWiring.h"
#include "db/DatabaseModule.h"
#include "platform/data/Query.h"
#include "platform/data/Schema.h"
#include "platform/system/AppSettings.h"
#include "platform/system/Paths.h"
#include "platform/system/ScriptedInteraction.h"
#include "registers/DueDateSearch.h"
#include "registers/OrderRegister.h"
#include "registers/RegisterExport.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int kClients = 10000;
constexpr int kOrders = 50000;

struct RegistersWorld {
    QTemporaryDir home;
    tvx::ScriptedInteraction ui;
    std::unique_ptr<tvx::db::DatabaseModule> module;

    RegistersWorld()
    {
        qputenv("TERVENIX_HOME", home.path().toUtf8());
        tvx::paths::prepareHome();
        module = std::make_unique<tvx::db::DatabaseModule>(QStringLiteral("registers-bench"));
        tvx::app::registerModules(*module);
        module->connectLocal();
        fill();
    }

    void fill()
    {
        auto& c = module->connection();
        tvx::data::Transaction tx(c);
        const struct {
            const char* domain;
            const char* table;
            const char* ratio;
        } domains[] = {{"HS", "HALZLEC", "KLEX8h"}, {"CD", "CHEMDIZLEC", "KCw"}, {"MG", "MIKGOZLEC", nullptr}};
        QList<qint64> methods;
        for (const auto& d : domains)
            methods << c.exec(QStringLiteral("INSERT INTO METODYBADLAB (Dziedzina, Cecha, CechaKrotko) VALUES (?, 'C', 'C')"),
                              {QString::fromLatin1(d.domain)})
                           .lastInsertId()
                           .toLongLong();
        for (int i = 0; i < kClients; ++i)
            c.exec(QStringLiteral("INSERT INTO KLIENT (NazwaSkrocona, Adres, OsobaKontaktowa, Telefon3T) "
                                  "VALUES (?, 'ul. Długa 1, 00-001 Łódź', 'Jan Kowalski', '42 100 200')"),
                   {QStringLiteral("Zakład %1").arg(i)});
        const QDate start(2022, 1, 1);
        for (int o = 0; o < kOrders; ++o) {
            const QDate received = start.addDays(o % 1700);
            const qint64 order =
                c.exec(QStringLiteral("INSERT INTO ZLECENIE (NrKlienta, NumerEwidencyjnyZlecania, DataPrzyjecia, "
                                      "SposobZgloszenia, NumerSprawozdania) VALUES (?, ?, ?, 'E-mail', ?)"),
                       {o % kClients + 1, QStringLiteral("Z/%1").arg(o), received.toString(Qt::ISODate),
                        QStringLiteral("S/%1").arg(o)})
                    .lastInsertId()
                    .toLongLong();
            const int d = o % 3;
            const qint64 line = c.exec(QStringLiteral("INSERT INTO ZAKRESZLECENIA (NrZlecenia, NrMetody) VALUES (?, ?)"),
                                       {order, methods[d]})
                                    .lastInsertId()
                                    .toLongLong();
            if (domains[d].ratio)
                c.exec(QStringLiteral("INSERT INTO %1 (NrZleceniaZakr, DataBadan, %2) VALUES (?, ?, ?)")
                           .arg(QLatin1String(domains[d].table), QLatin1String(domains[d].ratio)),
                       {line, received.toString(Qt::ISODate), 0.1 + (o % 9) * 0.1});
            else
                c.exec(QStringLiteral("INSERT INTO %1 (NrZleceniaZakr, DataBadan) VALUES (?, ?)").arg(QLatin1String(domains[d].table)),
                       {line, received.toString(Qt::ISODate)});
        }
        tx.commit();
    }
};

RegistersWorld& world()
{
    static RegistersWorld w;
    return w;
}

void BM_DueDateSearch(benchmark::State& state)
{
    RegistersWorld& w = world();
    const tvx::data::Schema& schema = w.module->schema();
    const auto hasTable = [&schema](const QString& t, const QString& f) {
        const tvx::data::TableDef* def = schema.table(t);
        return def && def->field(f);
    };
    int rows = 0;
    for (auto _ : state) {
        const auto q = tvx::registers::gatherDueLines(w.module->connection(), QDate(2026, 12, 13).addDays(90), hasTable);
        tvx::data::Query query(w.module->connection(), q.sql);
        query.open();
        rows = query.recordCount();
    }
    state.counters["due_lines"] = rows;
}
BENCHMARK(BM_DueDateSearch)->Unit(benchmark::kMillisecond);

// Opening the register: the list of all 50 000 orders the form shows.
void BM_OrderRegisterList(benchmark::State& state)
{
    RegistersWorld& w = world();
    int rows = 0;
    for (auto _ : state) {
        const auto q = tvx::registers::orderRegisterQuery({}, w.module->connection().dialect());
        tvx::data::Query orders(w.module->connection(), q.sql);
        orders.open();
        rows = orders.recordCount();
    }
    state.counters["orders"] = rows;
}
BENCHMARK(BM_OrderRegisterList)->Unit(benchmark::kMillisecond);

// The export of the register the form shows (opened above): what the user
// waits for after choosing the file, with the dialog's progress bar told.
void BM_OrderRegisterExport(benchmark::State& state)
{
    RegistersWorld& w = world();
    const QString path = QDir(w.home.path()).filePath(QStringLiteral("rejestr.rtf"));
    const auto q = tvx::registers::orderRegisterQuery({}, w.module->connection().dialect());
    tvx::data::Query orders(w.module->connection(), q.sql);
    orders.open();
    int told = 0;
    for (auto _ : state) {
        tvx::registers::RegisterExport job = tvx::registers::orderRegisterExport(orders, w.module->connection()).content();
        job.progress = [&told](int) { ++told; };
        tvx::registers::writeRegisterExport(job, path);
    }
    state.counters["file_MB"] = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
    state.counters["progress_calls"] = benchmark::Counter(told, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OrderRegisterExport)->Unit(benchmark::kMillisecond);

// The bare baseline of both: every row the register and the search read, by
// plain queries, and as many bytes as the export writes, written to a file.
void BM_RegistersBaseline(benchmark::State& state)
{
    RegistersWorld& w = world();
    const QString exportPath = QDir(w.home.path()).filePath(QStringLiteral("rejestr.rtf"));
    const qint64 bytes = QFileInfo(exportPath).size();
    const QString path = QDir(w.home.path()).filePath(QStringLiteral("baseline.bin"));
    const QStringList sqls{
        QStringLiteral("SELECT Z.*, K.* FROM ZLECENIE Z LEFT JOIN KLIENT K ON (Z.NrKlienta = K.NumerRec)"),
        QStringLiteral("SELECT L.*, M.* FROM ZAKRESZLECENIA L LEFT JOIN METODYBADLAB M ON (L.NrMetody = M.NumerRec)"),
        QStringLiteral("SELECT * FROM HALZLEC"), QStringLiteral("SELECT * FROM CHEMDIZLEC"),
        QStringLiteral("SELECT * FROM MIKGOZLEC")};
    const QByteArray chunk(64 * 1024, 'x');
    for (auto _ : state) {
        qint64 cells = 0;
        for (const QString& sql : sqls) {
            QSqlQuery q = w.module->connection().exec(sql);
            const int columns = q.record().count();
            while (q.next())
                for (int i = 0; i < columns; ++i)
                    cells += q.value(i).toString().size();
        }
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        for (qint64 left = bytes; left > 0; left -= chunk.size())
            f.write(chunk.constData(), std::min<qint64>(left, chunk.size()));
        f.close();
        benchmark::DoNotOptimize(cells);
    }
}
BENCHMARK(BM_RegistersBaseline)->Unit(benchmark::kMillisecond);

} // namespace
