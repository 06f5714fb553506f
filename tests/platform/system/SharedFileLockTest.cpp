#include "platform/system/SharedFileLock.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

using tvx::sys::SharedFileLock;
using Result = SharedFileLock::Result;

// Two locks in one process stand for two programs: each opens the file on its
// own, as another computer's program does.

TEST(SharedFileLock, SharedHoldersCoexistAndCreateTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("baza.uzytkownicy");
    SharedFileLock first;
    SharedFileLock second;
    EXPECT_EQ(first.acquireShared(path), Result::Held);
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(second.acquireShared(path), Result::Held);
    EXPECT_TRUE(first.isOpen());
    EXPECT_TRUE(second.isOpen());
}

TEST(SharedFileLock, ExclusiveUseWaitsForEveryOtherHolderToLeave)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("baza.uzytkownicy");
    SharedFileLock mine;
    SharedFileLock other;
    ASSERT_EQ(mine.acquireShared(path), Result::Held);
    ASSERT_EQ(other.acquireShared(path), Result::Held);

    EXPECT_FALSE(mine.tryExclusive());
    // A refused attempt leaves the shared lock: the other still cannot go exclusive.
    EXPECT_FALSE(other.tryExclusive());

    other.release();
    EXPECT_FALSE(other.isOpen());
    EXPECT_TRUE(mine.tryExclusive());
}

TEST(SharedFileLock, NewcomerIsRefusedWhileExclusiveAndAdmittedAfterBackToShared)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("baza.uzytkownicy");
    SharedFileLock mine;
    ASSERT_EQ(mine.acquireShared(path), Result::Held);
    ASSERT_TRUE(mine.tryExclusive());

    SharedFileLock newcomer;
    EXPECT_EQ(newcomer.acquireShared(path), Result::Busy);
    EXPECT_FALSE(newcomer.isOpen());

    mine.backToShared();
    EXPECT_EQ(newcomer.acquireShared(path), Result::Held);
    EXPECT_FALSE(mine.tryExclusive());
}

TEST(SharedFileLock, ReleasingTheExclusiveHolderLetsOthersIn)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("baza.uzytkownicy");
    auto holder = std::make_unique<SharedFileLock>();
    ASSERT_EQ(holder->acquireShared(path), Result::Held);
    ASSERT_TRUE(holder->tryExclusive());
    holder.reset(); // the destructor releases

    SharedFileLock next;
    EXPECT_EQ(next.acquireShared(path), Result::Held);
    EXPECT_TRUE(next.tryExclusive());
}

TEST(SharedFileLock, MissingFolderIsUnavailableAndExcludesNobody)
{
    QTemporaryDir dir;
    SharedFileLock lock;
    EXPECT_EQ(lock.acquireShared(dir.filePath("brak/baza.uzytkownicy")), Result::Unavailable);
    EXPECT_FALSE(lock.isOpen());
    EXPECT_TRUE(lock.tryExclusive());
}
