// What a user waits for in the noise positions workflow of a large scope
// line (200 positions with three tasks each): opening its positions list,
// and laying out its measurement protocol between "Drukuj protokół z badań"
// and the preview. Target: under half a second each.
#include "db/DatabaseModule.h"
#include "measure/MeasureDomains.h"
#include "measure/common/DomainRegistry.h"
#include "measure/common/PositionSession.h"
#include "measure/common/ScopeLinePrintData.h"
#include "measure/noise/NoiseDescription.h"
#include "measure/noise/NoisePositionsForm.h"
#include "measure/noise/NoiseProtocol.h"
#include "platform/print/ReportLayout.h"
#include "platform/system/AppSettings.h"
#include "platform/system/ScriptedInteraction.h"
#include "platform/widgets/DbGrid.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kPositions = 200;
constexpr int kTasksPerPosition = 3;

struct NoiseWorld {
    QTemporaryDir home;
    tvx::ScriptedInteraction ui;
    std::unique_ptr<tvx::db::DatabaseModule> module;
    qint64 line = 0;

    NoiseWorld()
    {
        qputenv("TERVENIX_HOME", home.path().toUtf8());
        module = std::make_unique<tvx::db::DatabaseModule>();
        tvx::measure::builtDomains().install(*module);
        module->connectAtStart(tvx::settings(), ui);
        fill();
        module->clients().refresh();
        module->clients().locate(QStringLiteral("NazwaSkrocona"), QStringLiteral("Huta pomiarowa"));
        module->scopeLines().locate(QStringLiteral("NumerRec"), line);
    }

    void fill()
    {
        auto& c = module->connection();
        tvx::data::Transaction tx(c);
        const auto key = [&c](const QString& sql, const QVariantList& params) {
            return c.exec(sql, params).lastInsertId();
        };
        const QVariant client =
            key(QStringLiteral("INSERT INTO KLIENT (NazwaSkrocona, Adres) VALUES (?, ?)"),
                {QStringLiteral("Huta pomiarowa"), QStringLiteral("ul. Stalowa 1, Katowice")});
        const QVariant order =
            key(QStringLiteral("INSERT INTO ZLECENIE (NrKlienta, SposobZgloszenia, "
                               "NumerEwidencyjnyZlecania, DataPrzyjecia) VALUES (?, 'Osobiście', "
                               "'B/1', '2026-10-01')"),
                {client});
        const QVariant method =
            key(QStringLiteral("INSERT INTO METODYBADLAB (Dziedzina, Cecha, CechaKrotko, "
                               "GranicaOznaczalnosci, Wlasna, OblNiepRozsz, KrotnoscMiejsc, "
                               "WynikMiejsc, Akredytowana, NiepewnoscBwJedn, "
                               "NiepewnoscRozszeLAMAX, NiepewnoscRozszeLCPIK) VALUES ('HS', "
                               "'Hałas', 'Hałas', 40, 1, 2, 2, 1, 1, 1.2, 1, 1)"),
                {});
        line = key(QStringLiteral("INSERT INTO ZAKRESZLECENIA (NrZlecenia, NrMetody) VALUES (?, ?)"),
                   {order, method})
                   .toLongLong();
        for (int p = 0; p < kPositions; ++p) {
            const QVariant position =
                key(QStringLiteral(
                        "INSERT INTO HALZLEC (NrZleceniaZakr, DataBadan, DataObliczen, MiejscePomiarow, "
                        "Stanowisko, ProcesyPracy, Narzedzia, OchronyOsobiste, CzasTrwaniaDniaRob, LEX8h, "
                        "ULEX8h, KLEX8h, LAEQTe, ULAEQTe, Te, LMaks, ULMaks, KLMaks, LCPIK, ULCPIK, KLCPIK) "
                        "VALUES (?, '2026-10-05', '2026-10-06', ?, ?, 'Obróbka skrawaniem', 'Tokarka', "
                        "'Nauszniki', 480, ?, 1.21, 1.6, ?, 1.3, 480, 101.4, 2, 0.21, 128.2, 2, 0.45)"),
                    {line, QStringLiteral("Hala %1").arg(p % 7 + 1),
                     QStringLiteral("Stanowisko %1").arg(p + 1), 80.0 + p % 13 * 0.7, 80.5 + p % 11 * 0.6});
            for (int t = 0; t < kTasksPerPosition; ++t)
                c.exec(QStringLiteral(
                           "INSERT INTO HALWYNIKI (NrHalZlec, OpisCzynnosci, CzasEksp, LAEQi, LAMaks, "
                           "LCPIK, LAEQj, LEX8j, LMax, LPik) VALUES (?, ?, '150 160', '84,2 85,1 84,7', "
                           "'99,5 101,4', '125,3 128,2', 84.68, 79.9, 101.4, 128.2)"),
                       {position, QStringLiteral("Czynność zawodowa %1").arg(t + 1)});
        }
        tx.commit();
    }
};

NoiseWorld& noiseWorld()
{
    static NoiseWorld w;
    return w;
}

const tvx::measure::DomainDescriptor& noise()
{
    return *tvx::measure::builtDomains().find(QStringLiteral("HS"));
}

void BM_OpenNoisePositionsList(benchmark::State& state)
{
    NoiseWorld& w = noiseWorld();
    int rows = 0;
    for (auto _ : state) {
        tvx::measure::PositionSession session(*w.module, tvx::measure::builtDomains(), noise());
        tvx::measure::noise::NoisePositionsForm list(session);
        rows = list.grid()->model()->rowCount();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["positions"] = rows;
}
BENCHMARK(BM_OpenNoisePositionsList)->Unit(benchmark::kMillisecond);

void BM_LayoutNoiseProtocol(benchmark::State& state)
{
    NoiseWorld& w = noiseWorld();
    int pages = 0;
    for (auto _ : state) {
        tvx::measure::PositionSession session(*w.module, tvx::measure::builtDomains(), noise());
        auto report = tvx::measure::noise::NoiseProtocol::build(tvx::measure::loadScopeLinePrintData(session), tvx::measure::noise::dailyNoise());
        pages = tvx::print::ReportLayout::prepare(*report).pageCount();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_LayoutNoiseProtocol)->Unit(benchmark::kMillisecond);

} // namespace
