// Importing a laboratory's Paradox directory of 10 000 clients with 50 000
// orders (Polish text in cp1250, dates, a memo on every tenth order) into a
// new SQLite database file, the way "Importuj z Paradox" does it.
#include "app/ModuleWiring.h"
#include "db/DatabaseModule.h"
#include "import/ParadoxImport.h"
#include "support/ParadoxWriter.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

extern "C" {
#include <paradox.h>
}

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

constexpr int kClients = 10000;
constexpr int kOrders = 50000;

struct ParadoxDirectory {
    QTemporaryDir tables;
    QTemporaryDir out;
    tvx::data::Schema schema; ///< a copy: no module may outlive the application
    tvx::import::ImportLinks links;

    ParadoxDirectory()
    {
        {
            tvx::db::DatabaseModule module(QStringLiteral("ImportBench"));
            tvx::app::registerModules(module);
            schema = module.schema();
            links = module.links();
        }
        {
            tvx::test::ParadoxWriter w(QDir(tables.path()).filePath(QStringLiteral("KLIENT.DB")),
                                       {{"NumerRec", pxfAutoInc, 4},
                                        {"NazwaSkrocona", pxfAlpha, 64},
                                        {"NazwaPelna", pxfAlpha, 255},
                                        {"Adres", pxfAlpha, 255},
                                        {"NIP", pxfAlpha, 16},
                                        {"Email", pxfAlpha, 64}});
            for (int i = 1; i <= kClients; ++i)
                w.row({i, QStringLiteral("Zakład %1 Łódź").arg(i),
                       QStringLiteral("Przedsiębiorstwo Usług Środowiskowych nr %1 sp. z o.o.").arg(i),
                       QStringLiteral("ul. Żółkiewskiego %1, 90-001 Łódź").arg(i),
                       QStringLiteral("727-00-%1").arg(i), QStringLiteral("biuro%1@zaklad.pl").arg(i)});
        }
        {
            tvx::test::ParadoxWriter w(QDir(tables.path()).filePath(QStringLiteral("ZLECENIE.DB")),
                                       {{"NumerRec", pxfAutoInc, 4},
                                        {"NrKlienta", pxfLong, 4},
                                        {"SposobZgloszenia", pxfAlpha, 16},
                                        {"NumerEwidencyjnyZlecania", pxfAlpha, 16},
                                        {"DataPrzyjecia", pxfDate, 4},
                                        {"TerminRealizacji", pxfDate, 4},
                                        {"NumerSprawozdania", pxfAlpha, 32},
                                        {"Uwagi", pxfMemoBLOb, 40}});
            const QDate first(2015, 1, 2);
            for (int i = 1; i <= kOrders; ++i)
                w.row({i, 1 + i % kClients, QStringLiteral("telefonicznie"),
                       QStringLiteral("Z/%1/2024").arg(i), first.addDays(i % 3000),
                       first.addDays(i % 3000 + 30), QStringLiteral("S/%1").arg(i),
                       i % 10 == 0
                           ? QVariant(QStringLiteral("Pomiary hałasu i drgań na hali produkcyjnej, zlecenie "
                                                     "pilne, wejście od ul. Źródlanej %1")
                                          .arg(i))
                           : QVariant()});
        }
    }
};

ParadoxDirectory& directory()
{
    static ParadoxDirectory d;
    return d;
}

void BM_ImportParadox10kClients50kOrders(benchmark::State& state)
{
    ParadoxDirectory& d = directory();
    const QString file = QDir(d.out.path()).filePath(QStringLiteral("Tervenix.sqlite"));
    for (auto _ : state) {
        QFile::remove(file);
        const tvx::import::ImportReport report =
            tvx::import::importParadoxToFile(d.tables.path(), file, d.schema, d.links);
        if (report.refused || report.rowsImported() != kClients + kOrders)
            throw std::runtime_error(report.lines().join('\n').toStdString());
    }
    state.counters["wiersze"] = kClients + kOrders;
}
BENCHMARK(BM_ImportParadox10kClients50kOrders)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
