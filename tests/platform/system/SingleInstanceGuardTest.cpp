#include "platform/system/SingleInstanceGuard.h"
#include "support/RuntimeDir.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

using tvx::SingleInstanceGuard;

TEST(SingleInstanceGuard, SecondGuardIsRefusedUntilTheFirstIsReleased)
{
    QTemporaryDir dir;
    auto first = std::make_unique<SingleInstanceGuard>(dir.path());
    ASSERT_TRUE(first->acquired());
    EXPECT_TRUE(first->lockFilePath().endsWith("/QUORTTervenix.lock"));

    EXPECT_FALSE(SingleInstanceGuard(dir.path()).acquired());

    first.reset();
    EXPECT_TRUE(SingleInstanceGuard(dir.path()).acquired());
}

TEST(SingleInstanceGuard, LongRunningHolderIsNotTakenForStale)
{
    QTemporaryDir dir;
    SingleInstanceGuard first(dir.path());
    ASSERT_TRUE(first.acquired());
    QFile lock(first.lockFilePath());
    ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    lock.close();

    EXPECT_FALSE(SingleInstanceGuard(dir.path()).acquired());
}

TEST(SingleInstanceGuard, LockOfAProcessThatNoLongerRunsDoesNotBlock)
{
    // Process ids of a lock left by a crash: one no system hands out (above
    // any pid_max), and 1, which now belongs to another program.
    for (const QByteArray& pid : {QByteArray("2147483000"), QByteArray("1")}) {
        SCOPED_TRACE(pid.toStdString());
        QTemporaryDir dir;
        QByteArray content;
        QString path;
        {
            // A real lock file of this machine, as a crashed Tervenix leaves it.
            SingleInstanceGuard crashed(dir.path());
            ASSERT_TRUE(crashed.acquired());
            path = crashed.lockFilePath();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            content = file.readAll();
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pid + content.mid(content.indexOf('\n')));
        file.close();

        EXPECT_TRUE(SingleInstanceGuard(dir.path()).acquired());
    }
}

TEST(SingleInstanceGuard, EachUserHasAGuardOfTheirOwn)
{
    QTemporaryDir anna, bartek;
    std::unique_ptr<SingleInstanceGuard> annasCopy;
    {
        tvx::test::RuntimeDir session(anna.path());
        annasCopy = std::make_unique<SingleInstanceGuard>();
        ASSERT_TRUE(annasCopy->acquired());
        EXPECT_EQ(QFileInfo(annasCopy->lockFilePath()).absolutePath(), QFileInfo(anna.path()).absoluteFilePath());
        // Anna's second copy is still refused.
        EXPECT_FALSE(SingleInstanceGuard().acquired());
    }
    {
        // Another user of the same computer starts while Anna's copy runs.
        tvx::test::RuntimeDir session(bartek.path());
        SingleInstanceGuard bartksCopy;
        EXPECT_TRUE(bartksCopy.acquired());
        EXPECT_FALSE(bartksCopy.lockFilePath().startsWith(QDir::tempPath() + QLatin1String("/QUORT")));
    }
}
