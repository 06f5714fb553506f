// Archiving a 200 MB database while the program holds it open, beside
// copying the same file with cp (and with cp followed by forcing the copy to
// the disk, which the archive does before it renames its file into place).
#include "db/DatabaseArchive.h"
#include "db/DatabaseModule.h"
#include "platform/system/AppSettings.h"
#include "platform/system/ScriptedInteraction.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

constexpr int kRows = 360000; // of about 0,55 kB each, with the indexes about 200 MB

struct LargeDatabase {
    QTemporaryDir home;
    QTemporaryDir folder;
    tvx::ScriptedInteraction ui;
    std::unique_ptr<tvx::db::DatabaseModule> module;
    QString file;

    LargeDatabase()
    {
        qputenv("TERVENIX_HOME", home.path().toUtf8());
        module = std::make_unique<tvx::db::DatabaseModule>(QStringLiteral("Archiwum"));
        module->connectLocal();
        auto& c = module->connection();
        tvx::data::Transaction tx(c);
        c.exec(QStringLiteral("INSERT INTO KLIENT (NazwaSkrocona, NazwaPelna, Adres) WITH RECURSIVE n(i) AS "
                              "(SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) SELECT 'Klient ' || i, "
                              "hex(randomblob(120)), hex(randomblob(120)) FROM n")
                   .arg(kRows));
        tx.commit();
        file = QDir(home.path()).filePath(QStringLiteral("Dane/Tervenix.sqlite"));
        // The database just written is still being flushed: let that finish
        // before anything is timed, or the first run pays for it.
        QProcess::execute(QStringLiteral("sync"), {});
    }
};

LargeDatabase& large()
{
    static LargeDatabase d;
    return d;
}

void run(const QString& program, const QStringList& args)
{
    if (QProcess::execute(program, args) != 0)
        throw std::runtime_error(program.toStdString() + " failed");
}

// The archive file alone: written, forced to the disk, renamed into place.
void BM_ArchiveFile(benchmark::State& state)
{
    LargeDatabase& d = large();
    for (auto _ : state)
        tvx::db::archiveDatabase(d.module->connection(), d.module->schema(), d.module->databaseDirectory(),
                                 d.folder.path());
    state.counters["MB"] = double(QFileInfo(d.file).size()) / 1e6;
}
BENCHMARK(BM_ArchiveFile)->Unit(benchmark::kMillisecond)->Iterations(3);

// What "Kopiuj" does: the archive file and the archive date recorded in the settings.
void BM_ArchiveDatabase(benchmark::State& state)
{
    LargeDatabase& d = large();
    for (auto _ : state)
        d.module->archive(d.folder.path());
}
BENCHMARK(BM_ArchiveDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CopyWithCp(benchmark::State& state)
{
    LargeDatabase& d = large();
    const QString target = QDir(d.folder.path()).filePath(QStringLiteral("cp.sqlite"));
    for (auto _ : state)
        run(QStringLiteral("cp"), {d.file, target});
}
BENCHMARK(BM_CopyWithCp)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CopyWithCpAndSync(benchmark::State& state)
{
    LargeDatabase& d = large();
    const QString target = QDir(d.folder.path()).filePath(QStringLiteral("cp.sqlite"));
    for (auto _ : state) {
        run(QStringLiteral("cp"), {d.file, target});
        run(QStringLiteral("sync"), {target});
    }
}
BENCHMARK(BM_CopyWithCpAndSync)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
