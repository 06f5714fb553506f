// Whole processes, started as a user starts them and timed until they end:
// the program to its main window (and out, as TERVENIX_STARTUP_PROBE makes
// it quit once the window is shown) beside a bare Qt Widgets window over the
// same database; "tervenix-cli calc" beside a bare Qt Core program. The home
// is made by one start and settled by a second before the runs, as a user's
// home is on every start but the first.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct StartWorld {
    QTemporaryDir home;
    QTemporaryDir runtime; ///< the single-instance lock of these starts only
    QByteArray database;

    StartWorld()
    {
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("TERVENIX_NO_START_PAUSE", "1");
        qputenv("TERVENIX_STARTUP_PROBE", "1");
        if (!run({TERVENIX_PROGRAM_PATH}))
            throw std::runtime_error("the program did not start on a fresh home");
        // Shipped files copied just now are too fresh to be trusted by their
        // times: the second start reads them once and remembers them.
        QThread::sleep(3);
        run({TERVENIX_PROGRAM_PATH});
        database = QDir(home.path()).filePath(QStringLiteral("Dane/Tervenix.sqlite")).toLocal8Bit();
    }

    /// Runs `args` with this world's home; true when it ended with status 0.
    /// `cpuMs`, when given, gains the processor time the process took.
    bool run(std::vector<std::string> args, double* cpuMs = nullptr) const
    {
        const QByteArray previous = qgetenv("TERVENIX_HOME");
        const QByteArray previousRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("TERVENIX_HOME", home.path().toUtf8());
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&quiet);
        qputenv("TERVENIX_HOME", previous);
        qputenv("XDG_RUNTIME_DIR", previousRuntime);
        int status = 0;
        rusage usage{};
        const bool ended = spawned == 0 && wait4(pid, &status, 0, &usage) == pid;
        if (ended && cpuMs)
            *cpuMs += double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                      double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
        return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
};

StartWorld& world()
{
    static StartWorld w;
    return w;
}

/// Times whole processes (wall clock, as a user waits) and counts the
/// processor time they took ("cpu_ms", the process's own user and system
/// time), which a loaded machine inflates less.
void runEach(benchmark::State& state, const std::vector<std::string>& args)
{
    const StartWorld& w = world();
    double cpuMs = 0;
    for (auto _ : state)
        if (!w.run(args, &cpuMs))
            state.SkipWithError("the process failed");
    state.counters["cpu_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
}

void BM_StartMainWindow(benchmark::State& state)
{
    runEach(state, {TERVENIX_PROGRAM_PATH});
}
BENCHMARK(BM_StartMainWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartBareWindow(benchmark::State& state)
{
    runEach(state, {TERVENIX_BARE_WINDOW_PATH, world().database.toStdString()});
}
BENCHMARK(BM_StartBareWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartCliCalc(benchmark::State& state)
{
    runEach(state, {TERVENIX_CLI_PATH, "calc", "HS", TERVENIX_SOURCE_DIR "/docs/examples/HS.json"});
}
BENCHMARK(BM_StartCliCalc)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartCliCalcHelp(benchmark::State& state)
{
    runEach(state, {TERVENIX_CLI_PATH, "calc", "--help"});
}
BENCHMARK(BM_StartCliCalcHelp)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartBareCore(benchmark::State& state)
{
    runEach(state, {TERVENIX_BARE_CORE_PATH});
}
BENCHMARK(BM_StartBareCore)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
