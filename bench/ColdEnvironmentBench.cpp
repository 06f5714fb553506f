// "Oblicz" of a cold-environment position with 20 activities: the heat
// balance is solved by search twice per activity (the minimal and the
// neutral level). Beside it, its bare baseline: the calculation alone on the
// inputs already read, without reading the position or storing the results.
// "Oblicz" with the change log's triggers (argument 1) and with them removed
// (0), so that the program's own path is seen apart from the log's cost.
#include "ChangeLogSwitch.h"

#include "db/DatabaseModule.h"
#include "measure/MeasureDomains.h"
#include "measure/common/DomainRegistry.h"
#include "measure/kit/DomainCatalog.h"
#include "measure/kit/DomainDescription.h"
#include "measure/kit/MethodSettings.h"
#include "measure/kit/PositionCalculation.h"
#include "platform/system/AppSettings.h"
#include "platform/system/ScriptedInteraction.h"

#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

constexpr int kActivities = 20;

struct ColdWorld {
    QTemporaryDir home;
    tvx::ScriptedInteraction ui;
    std::unique_ptr<tvx::db::DatabaseModule> module;
    const tvx::measure::DomainDescription* domain = nullptr;
    QVariant position;
    bool logging = true;

    ColdWorld()
    {
        qputenv("TERVENIX_HOME", home.path().toUtf8());
        module = std::make_unique<tvx::db::DatabaseModule>();
        tvx::measure::builtDomains().install(*module);
        module->connectAtStart(tvx::settings(), ui);
        domain = tvx::measure::domainCatalog().built(QStringLiteral("MZ"));
        auto& c = module->connection();
        QSqlQuery first = c.exec(QStringLiteral("SELECT NrMZZlec FROM MIKZIWYNIKI ORDER BY NumerRec LIMIT 1"));
        if (!domain || !first.next())
            throw std::runtime_error("the sample data has no cold-environment activity");
        position = first.value(0);
        first.finish();
        // The sample position's activities, copied until there are 20 of them.
        tvx::data::Transaction tx(c);
        c.exec(QStringLiteral("CREATE TEMP TABLE kopia AS SELECT * FROM MIKZIWYNIKI WHERE NrMZZlec = ?"), {position});
        c.exec(QStringLiteral("UPDATE kopia SET NumerRec = NULL"));
        while (true) {
            QSqlQuery count = c.exec(QStringLiteral("SELECT count(*) FROM MIKZIWYNIKI WHERE NrMZZlec = ?"), {position});
            count.next();
            if (count.value(0).toInt() >= kActivities)
                break;
            count.finish();
            c.exec(QStringLiteral("INSERT INTO MIKZIWYNIKI SELECT * FROM kopia LIMIT ?"), {kActivities});
        }
        c.exec(QStringLiteral("DELETE FROM MIKZIWYNIKI WHERE NrMZZlec = ? AND NumerRec NOT IN (SELECT NumerRec FROM "
                              "MIKZIWYNIKI WHERE NrMZZlec = ? ORDER BY NumerRec LIMIT ?)"),
               {position, position, kActivities});
        c.exec(QStringLiteral("DROP TABLE kopia"));
        tx.commit();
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

ColdWorld& world()
{
    static ColdWorld w;
    return w;
}

void BM_ColdEnvironmentCompute(benchmark::State& state)
{
    ColdWorld& w = world();
    w.setLogging(state.range(0) != 0);
    for (auto _ : state) {
        const tvx::measure::CalcOutcome out =
            tvx::measure::computeAndStore(w.module->connection(), *w.domain, w.position);
        if (out.error)
            state.SkipWithError(out.error->message.toStdString().c_str());
    }
    state.counters["activities"] = kActivities;
}
BENCHMARK(BM_ColdEnvironmentCompute)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_ColdEnvironmentCalculationOnly(benchmark::State& state)
{
    ColdWorld& w = world();
    w.setLogging(true);
    auto& c = w.module->connection();
    const tvx::measure::CalcRequest request = tvx::measure::readCalcRequest(
        c, *w.domain, w.position,
        tvx::measure::readMethodSettings(c, tvx::measure::methodKeyOfPosition(c, *w.domain, w.position)));
    for (auto _ : state)
        benchmark::DoNotOptimize(w.domain->calculate(request));
}
BENCHMARK(BM_ColdEnvironmentCalculationOnly)->Unit(benchmark::kMillisecond);

} // namespace
