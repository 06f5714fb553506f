#pragma once

// Runs the command-line program as a user would and keeps what it printed.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace tvx::test {

struct CliRun {
    int status = -1; ///< the exit code; -1 when it did not finish in time
    QByteArray out;
    QString err;

    QString outText() const { return QString::fromUtf8(out); }
};

inline CliRun runCli(const QStringList& args, int timeoutMs = 60000)
{
    QProcess cli;
    cli.start(QStringLiteral(TERVENIX_CLI_PATH), args);
    CliRun run;
    if (!cli.waitForFinished(timeoutMs))
        return run;
    run.status = cli.exitCode();
    run.out = cli.readAllStandardOutput();
    run.err = QString::fromUtf8(cli.readAllStandardError());
    return run;
}

} // namespace tvx::test
