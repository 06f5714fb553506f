// `tervenix-cli compliance`: the example of docs/cli.md prints what the
// documentation shows, a refused data set ends with 1 and a wrong file with 2.
#include "CliProcess.h"

#include "compliance/ComplianceJson.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The documented compliance example; its figures and verdictText are checked against docs/cli.md.
const QString kExample = QStringLiteral(TERVENIX_SOURCE_DIR "/docs/examples/compliance.json");

// Unlike tvx::test::CliRun, this keeps stdout parsed as a JSON object; code stays -1 and out stays
// empty when the program does not finish within 20 s.
struct CliRun {
    int code = -1;
    QJsonObject out;
    QString err;
};

CliRun run(const QStringList& args)
{
    const tvx::test::CliRun cli = tvx::test::runCli(QStringList{QStringLiteral("compliance")} + args, 20000);
    CliRun r;
    r.code = cli.status;
    if (r.code >= 0)
        r.out = QJsonDocument::fromJson(cli.out).object();
    r.err = cli.err;
    return r;
}

} // namespace

TEST(ComplianceCommand, TheDocumentedExamplePrintsItsFigures)
{
    const CliRun r = run({kExample});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.value(QStringLiteral("verdict")).toString(), QStringLiteral("compliant"));
    EXPECT_EQ(r.out.value(QStringLiteral("test")).toString(), QStringLiteral("statistical"));
    // gm is held to 1e-12, utl only to 1e-7.
    EXPECT_NEAR(r.out.value(QStringLiteral("gm")).toDouble(), 13.059186431889604, 1e-12);
    EXPECT_NEAR(r.out.value(QStringLiteral("utl")).toDouble(), 62.732604411364484, 1e-7);
    EXPECT_EQ(r.out.value(QStringLiteral("intervalMonths")).toInt(), 24);
    // The same text as docs/cli.md quotes.
    QFile doc(QStringLiteral(TERVENIX_SOURCE_DIR "/docs/cli.md"));
    ASSERT_TRUE(doc.open(QIODevice::ReadOnly));
    EXPECT_TRUE(
        QString::fromUtf8(doc.readAll()).contains(r.out.value(QStringLiteral("verdictText")).toString()));
}

TEST(ComplianceCommand, ARefusedDataSetEndsWithOneAndAWrongFileWithTwo)
{
    QTemporaryDir dir;
    auto write = [&dir](const char* name, const char* body) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(body);
        return f.fileName();
    };
    // Two results are read but refused: the verdict is still printed as JSON and the exit code is
    // 1.
    CliRun r = run({write("two.json", R"({"oel": 5, "results": [1, 2]})")});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out.value(QStringLiteral("verdict")).toString(), QStringLiteral("refused"));
    // A non-number in results makes a wrong file: exit 2, with stderr naming the element as
    // results[1], counted from 0.
    r = run({write("bad.json", R"({"oel": 5, "results": [1, "x"]})")});
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("results[1]"))) << r.err.toStdString();
    // A missing file and a missing argument also end with 2.
    r = run({dir.filePath(QStringLiteral("missing.json"))});
    EXPECT_EQ(r.code, 2);
    r = run({});
    EXPECT_EQ(r.code, 2);
}
