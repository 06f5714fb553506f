// Assembling the test report of a large order: 10 noise scope lines of 50
// positions each (three tasks per position), beside its bare baseline.
#include "app/ModuleWiring.h"
#include "db/DatabaseModule.h"
#include "platform/system/AppSettings.h"
#include "platform/system/Cp1250.h"
#include "platform/system/Paths.h"
#include "platform/system/SafeFileWriter.h"
#include "platform/system/ScriptedInteraction.h"
#include "reports/ReportAssembly.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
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

ReportWorld& world()
{
    static ReportWorld w;
    return w;
}

void BM_AssembleNoiseReport(benchmark::State& state)
{
    ReportWorld& w = world();
    const QString path = QDir(w.home.path()).filePath(QStringLiteral("sprawozdanie.rtf"));
    for (auto _ : state)
        benchmark::DoNotOptimize(tvx::reports::assembleReport(*w.module, tvx::reports::ReportTarget::wholeOrder(w.order), path));
    state.counters["positions"] = kLines * kPositionsPerLine;
    state.counters["file_MB"] = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_AssembleNoiseReport)->Unit(benchmark::kMillisecond);

// The bare baseline of the report: the same rows read by plain queries (every
// column of the order's scope lines, positions and task rows) and the same
// number of bytes written the way the report writes them: text encoded as
// cp1250 and written durably (a temporary file flushed to the disk and
// renamed). The report's target is within 2x of it.
void BM_NoiseReportBaseline(benchmark::State& state)
{
    ReportWorld& w = world();
    const QString reportPath = QDir(w.home.path()).filePath(QStringLiteral("baseline-report.rtf"));
    tvx::reports::assembleReport(*w.module, tvx::reports::ReportTarget::wholeOrder(w.order), reportPath);
    QFile written(reportPath);
    written.open(QIODevice::ReadOnly);
    // The report's own characters, so the encoding meets the same letters.
    const QString text = tvx::fromCp1250(written.readAll());
    written.close();
    const QString path = QDir(w.home.path()).filePath(QStringLiteral("baseline.bin"));
    const QStringList sqls{
        QStringLiteral(
            "SELECT Z.*, M.* FROM ZAKRESZLECENIA Z JOIN METODYBADLAB M ON (Z.NrMetody = M.NumerRec) "
            "WHERE Z.NrZlecenia = ? ORDER BY Z.NumerRec"),
        QStringLiteral("SELECT P.* FROM HALZLEC P JOIN ZAKRESZLECENIA Z ON (P.NrZleceniaZakr = Z.NumerRec) "
                       "WHERE Z.NrZlecenia = ? ORDER BY P.NumerRec"),
        QStringLiteral(
            "SELECT T.* FROM HALWYNIKI T JOIN HALZLEC P ON (T.NrHalZlec = P.NumerRec) JOIN ZAKRESZLECENIA Z "
            "ON (P.NrZleceniaZakr = Z.NumerRec) WHERE Z.NrZlecenia = ? ORDER BY T.NumerRec")};
    for (auto _ : state) {
        qint64 cells = 0;
        for (const QString& sql : sqls) {
            QSqlQuery q = w.module->connection().exec(sql, {w.order});
            while (q.next())
                for (int i = 0; i < q.record().count(); ++i)
                    cells += q.value(i).toString().size();
        }
        tvx::SafeFileWriter file(path);
        file.open();
        file.device()->write(tvx::toCp1250(text));
        if (!file.commit())
            state.SkipWithError("the baseline file was not written");
        benchmark::DoNotOptimize(cells);
    }
    state.counters["file_MB"] = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_NoiseReportBaseline)->Unit(benchmark::kMillisecond);

} // namespace
