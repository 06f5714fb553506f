// Assembling the test report of a large order: 10 noise scope lines of 50
// positions each (three tasks per position). Target: under one second.
#include "app/ModuleWiring.h"
#include "db/DatabaseModule.h"
#include "platform/system/AppSettings.h"
#include "platform/system/Paths.h"
#include "platform/system/ScriptedInteraction.h"
#include "reports/ReportAssembly.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kLines = 10;
constexpr int kPositionsPerLine = 50;

struct ReportWorld {
    QTemporaryDir home;
    tvx::ScriptedInteraction ui;
    std::unique_ptr<tvx::db::DatabaseModule> module;
    qint64 order = 0;

    ReportWorld()
    {
        qputenv("TERVENIX_HOME", home.path().toUtf8());
        tvx::paths::prepareHome();
        module = std::make_unique<tvx::db::DatabaseModule>(QStringLiteral("report-bench"));
        tvx::app::registerModules(*module);
        module->connectLocal();
        fill();
    }

    void fill()
    {
        auto& c = module->connection();
        tvx::data::Transaction tx(c);
        const auto key = [&c](const QString& sql, const QVariantList& params) {
            return c.exec(sql, params).lastInsertId();
        };
        const QVariant client = key(QStringLiteral("INSERT INTO KLIENT (NazwaSkrocona, Adres) VALUES ('Huta Łabędy', "
                                                   "'ul. Zawadzkiego 1, 44-109 Gliwice')"),
                                    {});
        order = key(QStringLiteral("INSERT INTO ZLECENIE (NrKlienta, SposobZgloszenia, NumerEwidencyjnyZlecania, "
                                   "DataPrzyjecia, NumerSprawozdania) VALUES (?, 'Osobiście', 'R/1', '2026-10-01', 'S/1/2026')"),
                    {client})
                    .toLongLong();
        for (int l = 0; l < kLines; ++l) {
            const QVariant method = key(
                QStringLiteral("INSERT INTO METODYBADLAB (Dziedzina, Cecha, CechaKrotko, GranicaOznaczalnosci, Wlasna, "
                               "OblNiepRozsz, KrotnoscMiejsc, WynikMiejsc, Akredytowana, NiepewnoscBwJedn, "
                               "NiepewnoscRozszeLAMAX, NiepewnoscRozszeLCPIK) VALUES ('HS', ?, ?, 40, 1, 2, 2, 1, 1, "
                               "1.2, 1, 1)"),
                {QStringLiteral("Hałas %1").arg(l + 1), QStringLiteral("Hałas %1").arg(l + 1)});
            const QVariant line =
                key(QStringLiteral("INSERT INTO ZAKRESZLECENIA (NrZlecenia, NrMetody) VALUES (?, ?)"), {order, method});
            for (int p = 0; p < kPositionsPerLine; ++p) {
                const QVariant position = key(
                    QStringLiteral("INSERT INTO HALZLEC (NrZleceniaZakr, DataBadan, DataObliczen, MiejscePomiarow, "
                                   "Stanowisko, CzasTrwaniaDniaRob, LEX8h, ULEX8h, KLEX8h, LAEQTe, ULAEQTe, Te, LMaks, "
                                   "ULMaks, KLMaks, LCPIK, ULCPIK, KLCPIK) VALUES (?, '2026-10-05', '2026-10-06', ?, ?, "
                                   "480, ?, 1.21, 1.6, ?, 1.3, 480, 101.4, 2, 0.21, 128.2, 2, 0.45)"),
                    {line, QStringLiteral("Hala %1").arg(p % 7 + 1), QStringLiteral("Stanowisko %1.%2").arg(l + 1).arg(p + 1),
                     80.0 + p % 13 * 0.7, 80.5 + p % 11 * 0.6});
                for (int t = 0; t < 3; ++t)
                    c.exec(QStringLiteral("INSERT INTO HALWYNIKI (NrHalZlec, OpisCzynnosci, CzasEksp, LAEQi, LAMaks, LCPIK, "
                                          "LAEQj, LEX8j, LMax, LPik) VALUES (?, ?, '150 160', '84,2 85,1 84,7', "
                                          "'99,5 101,4', '125,3 128,2', 84.68, 79.9, 101.4, 128.2)"),
                           {position, QStringLiteral("Czynność %1").arg(t + 1)});
            }
        }
        tx.commit();
    }
};

void BM_AssembleNoiseReport(benchmark::State& state)
{
    static ReportWorld w;
    const QString path = QDir(w.home.path()).filePath(QStringLiteral("sprawozdanie.rtf"));
    for (auto _ : state)
        benchmark::DoNotOptimize(tvx::reports::assembleReport(*w.module, tvx::reports::ReportTarget::wholeOrder(w.order), path));
    state.counters["positions"] = kLines * kPositionsPerLine;
    state.counters["file_MB"] = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_AssembleNoiseReport)->Unit(benchmark::kMillisecond);

} // namespace
