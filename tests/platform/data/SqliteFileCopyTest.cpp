#include "platform/data/SqliteBackup.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

/// A SQLite file with a few rows and two connections of one program to it.
class SqliteFileCopyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath(QStringLiteral("baza.sqlite"));
        live = open(QStringLiteral("live"));
        other = open(QStringLiteral("other"));
        exec(live, QStringLiteral("CREATE TABLE t (n INTEGER, tekst TEXT)"));
        exec(live, QStringLiteral("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 2000) "
                                  "INSERT INTO t SELECT i, hex(randomblob(100)) FROM k"));
    }
    void TearDown() override
    {
        live = other = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("live"));
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        QSqlDatabase::removeDatabase(QStringLiteral("copy"));
    }
    QSqlDatabase open(const QString& name, const QString& path = {})
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path.isEmpty() ? file : path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        EXPECT_TRUE(db.open());
        exec(db, QStringLiteral("PRAGMA journal_mode = DELETE"));
        return db;
    }
    static bool exec(const QSqlDatabase& db, const QString& sql)
    {
        QSqlQuery q(db);
        return q.exec(sql);
    }
    static QVariant single(const QSqlDatabase& db, const QString& sql)
    {
        QSqlQuery q(db);
        return q.exec(sql) && q.next() ? q.value(0) : QVariant();
    }

    QTemporaryDir dir;
    QString file;
    QSqlDatabase live;
    QSqlDatabase other;
};

TEST_F(SqliteFileCopyTest, NoOtherConnectionCommitsWhileTheCopyIsTakenAndTheCopyIsSound)
{
    const QString target = dir.filePath(QStringLiteral("kopia.sqlite"));
    // Another connection holds uncommitted changes when the copy starts: they
    // stay out of the copy, and it cannot commit them until the copy ends.
    ASSERT_TRUE(exec(other, QStringLiteral("BEGIN IMMEDIATE")));
    ASSERT_TRUE(exec(other, QStringLiteral("DELETE FROM t WHERE n > 100")));
    std::vector<bool> commitRefused;
    ASSERT_TRUE(tvx::data::copySqliteFile(live, target, [&](int, int) {
        QSqlQuery commit(other);
        commitRefused.push_back(!commit.exec(QStringLiteral("COMMIT")));
    }));
    ASSERT_FALSE(commitRefused.empty());
    for (bool refused : commitRefused)
        EXPECT_TRUE(refused);
    EXPECT_TRUE(exec(other, QStringLiteral("COMMIT"))) << "the read lock is released after the copy";

    QSqlDatabase copy = open(QStringLiteral("copy"), target);
    EXPECT_EQ(single(copy, QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    EXPECT_EQ(single(copy, QStringLiteral("SELECT count(*) FROM t")).toInt(), 2000);
    EXPECT_EQ(single(live, QStringLiteral("SELECT count(*) FROM t")).toInt(), 100);
}

TEST_F(SqliteFileCopyTest, WhereAPlainCopyCannotBeConsistentItIsLeftToTheOnlineBackup)
{
    const QString target = dir.filePath(QStringLiteral("kopia.sqlite"));
    ASSERT_TRUE(exec(live, QStringLiteral("BEGIN")));
    ASSERT_TRUE(exec(live, QStringLiteral("INSERT INTO t VALUES (0, 'niezatwierdzony')")));
    EXPECT_FALSE(tvx::data::copySqliteFile(live, target)) << "inside a transaction of its own";
    ASSERT_TRUE(exec(live, QStringLiteral("ROLLBACK")));

    // A writer in the middle of its commit holds the file exclusively.
    ASSERT_TRUE(exec(other, QStringLiteral("BEGIN EXCLUSIVE")));
    EXPECT_FALSE(tvx::data::copySqliteFile(live, target));
    ASSERT_TRUE(exec(other, QStringLiteral("ROLLBACK")));

    ASSERT_TRUE(exec(live, QStringLiteral("PRAGMA journal_mode = WAL")));
    EXPECT_FALSE(tvx::data::copySqliteFile(live, target)) << "a write-ahead log";
    EXPECT_FALSE(QFile::exists(target));
}

} // namespace
