// What the change log costs a user: "Oblicz" of a noise position (its tasks'
// and the position's results stored, each change logged by the database in
// the same statement) and moving through the positions while correcting one
// field of each (edit and post on every record; moving alone reads and never
// touches the log). Each "Oblicz" follows a corrected reading, so that its
// results change and are logged. Each with the log (/1) beside the same work on the same
// database with the logging triggers removed (/0). The aim: with the log no
// more than 1,2 times the time without it. On the local SQLite database
// (second argument 0) and on a PostgreSQL copy of it (1; tools/bench.sh starts
// a private server).
#include "db/DatabaseCopy.h"
#include "ChangeLogSwitch.h"

#include "db/DatabaseModule.h"
#include "measure/MeasureDomains.h"
#include "measure/common/DomainRegistry.h"
#include "measure/kit/DomainCatalog.h"
#include "measure/kit/DomainDescription.h"
#include "measure/kit/PositionCalculation.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Table.h"
#include "platform/system/AppSettings.h"
#include "platform/system/Paths.h"
#include "platform/system/ScriptedInteraction.h"
#include "support/ServerSchema.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

struct LoggedWorld {
    QTemporaryDir home;
    tvx::ScriptedInteraction ui;
    std::unique_ptr<tvx::db::DatabaseModule> module;
    const tvx::measure::DomainDescription* noise = nullptr;
    QVariant position;
    bool logging = true;

    LoggedWorld()
    {
        qputenv("TERVENIX_HOME", home.path().toUtf8());
        module = std::make_unique<tvx::db::DatabaseModule>();
        tvx::measure::builtDomains().install(*module);
        module->connectAtStart(tvx::settings(), ui);
        findPosition();
    }

    /// The same database copied to a PostgreSQL server.
    LoggedWorld(LoggedWorld& local, tvx::test::ServerSchema& server)
    {
        qputenv("TERVENIX_HOME", home.path().toUtf8());
        QFile ini(tvx::paths::engineIniFile());
        if (!ini.open(QIODevice::WriteOnly) || ini.write(server.aliasIni()) < 0)
            throw std::runtime_error("engine ini");
        ini.close();
        tvx::AppSettings settings;
        settings.useAlias = true;
        module = std::make_unique<tvx::db::DatabaseModule>(QStringLiteral("Serwer"));
        tvx::measure::builtDomains().install(*module);
        module->connectEmptyTarget(settings);
        tvx::db::copyDatabase(local.module->connection(), module->connection(), module->schema());
        module->connectAtStart(settings, ui);
        if (!module->connection().dialect().isPostgres())
            throw std::runtime_error("the server copy could not be opened");
        findPosition();
    }

    void findPosition()
    {
        noise = tvx::measure::domainCatalog().built(QStringLiteral("HS"));
        QSqlQuery first = module->connection().exec(
            QStringLiteral("SELECT NrHalZlec FROM HALWYNIKI ORDER BY NumerRec LIMIT 1"));
        if (!noise || !first.next())
            throw std::runtime_error("the sample data has no noise position with tasks");
        position = first.value(0);
    }

    /// Puts the logging triggers of every followed table in place, or takes them away.
    void setLogging(bool on)
    {
        if (on == logging)
            return;
        tvx::bench::setChangeLogging(module->connection(), on);
        logging = on;
    }
};

LoggedWorld& localWorld()
{
    static LoggedWorld w;
    return w;
}

/// The world of the benchmark's engine argument (its second); null, with the
/// benchmark skipped, when no PostgreSQL server is named.
LoggedWorld* worldOrSkip(benchmark::State& state)
{
    if (state.range(1) == 0)
        return &localWorld();
    if (!tvx::test::testServerConfigured()) {
        state.SkipWithError("no PostgreSQL server: TERVENIX_TEST_PG is not set (tools/bench.sh sets it)");
        return nullptr;
    }
    static tvx::test::ServerSchema server;
    static std::unique_ptr<LoggedWorld> w;
    static QString failed;
    if (!w && failed.isEmpty()) {
        try {
            w = std::make_unique<LoggedWorld>(localWorld(), server);
        } catch (const tvx::data::DatabaseError& e) {
            failed = e.message();
        }
    }
    if (!w)
        state.SkipWithError(failed.toStdString().c_str());
    return w.get();
}

void bothEnginesWithAndWithoutLog(benchmark::internal::Benchmark* b)
{
    for (int engine : {0, 1})
        for (int logging : {1, 0})
            b->Args({logging, engine});
}

void BM_ObliczNoisePositionWithLog(benchmark::State& state)
{
    LoggedWorld* found = worldOrSkip(state);
    if (!found)
        return;
    LoggedWorld& w = *found;
    w.setLogging(state.range(0) != 0);
    auto& c = w.module->connection();
    int n = 0;
    for (auto _ : state) {
        // A reading corrected before each "Oblicz", so that the results change and are logged.
        c.exec(QStringLiteral("UPDATE HALWYNIKI SET LAEQi = ? WHERE NrHalZlec = ?"),
               {++n % 2 ? QStringLiteral("84,2 85,1 84,7") : QStringLiteral("86,2 85,1 84,7"), w.position});
        const tvx::measure::CalcOutcome out =
            tvx::measure::computeAndStore(w.module->connection(), *w.noise, w.position);
        if (out.error)
            state.SkipWithError(out.error->message.toStdString().c_str());
    }
}
BENCHMARK(BM_ObliczNoisePositionWithLog)->Apply(bothEnginesWithAndWithoutLog)->Unit(benchmark::kMillisecond);

void BM_MoveAndCorrectPositionsWithLog(benchmark::State& state)
{
    LoggedWorld* found = worldOrSkip(state);
    if (!found)
        return;
    LoggedWorld& w = *found;
    w.setLogging(state.range(0) != 0);
    tvx::data::Table positions(w.module->connection(), QStringLiteral("HALZLEC"));
    positions.open();
    int n = 0;
    for (auto _ : state) {
        positions.next();
        if (positions.eof())
            positions.first();
        positions.edit();
        positions.field(QStringLiteral("Stanowisko")).setValue(QStringLiteral("Stanowisko %1").arg(++n));
        positions.post();
    }
}
BENCHMARK(BM_MoveAndCorrectPositionsWithLog)->Apply(bothEnginesWithAndWithoutLog)->Unit(benchmark::kMicrosecond);

} // namespace
