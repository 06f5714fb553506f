#include "platform/system/ResourceSync.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

using tvx::ResourceSyncCounts;
using tvx::syncResources;

namespace {

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Gives every file under `root` a modification time an hour ago, as files
/// have that were not written just now.
void age(const QString& root)
{
    const timespec hourAgo{std::time(nullptr) - 3600, 0};
    const timespec times[2] = {hourAgo, hourAgo};
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(it.next()).constData(), times, 0), 0);
}

/// A build's shipped folders: SZABLONY with a subfolder, and Help.
void ship(const QDir& root, const QByteArray& version)
{
    writeBytes(root.filePath("SZABLONY/naglowek.rtf"), "{\\rtf1 naglowek " + version + "}");
    writeBytes(root.filePath("SZABLONY/stopka.rtf"), "{\\rtf1 stopka}");
    writeBytes(root.filePath("SZABLONY/DOKUMENTY/rejestr.rtf"), "{\\rtf1 rejestr}");
    writeBytes(root.filePath("Help/Metody.pdf"), "%PDF metody");
}

const QStringList kTrees{QStringLiteral("SZABLONY"), QStringLiteral("Help")};

ResourceSyncCounts sync(const QTemporaryDir& shipped, const QTemporaryDir& home)
{
    ResourceSyncCounts counts;
    QString error;
    EXPECT_TRUE(syncResources(shipped.path(), home.path(), kTrees, &error, &counts)) << error.toStdString();
    return counts;
}

} // namespace

TEST(ResourceSync, AFirstSyncCopiesEveryFileAndWaitsForTheDiskOncePerFolder)
{
    QTemporaryDir shipped, home;
    ship(QDir(shipped.path()), "v1");
    const ResourceSyncCounts counts = sync(shipped, home);
    EXPECT_EQ(counts.filesCopied, 4);
    EXPECT_EQ(counts.diskSyncs, 2);
    EXPECT_EQ(readBytes(home.filePath("SZABLONY/DOKUMENTY/rejestr.rtf")), "{\\rtf1 rejestr}");
    EXPECT_EQ(readBytes(home.filePath("Help/Metody.pdf")), "%PDF metody");
    // No temporary file is left beside the copies.
    QDirIterator it(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext())
        files << QDir(home.path()).relativeFilePath(it.next());
    files.sort();
    EXPECT_EQ(files, (QStringList{".zasoby", "Help/Metody.pdf", "SZABLONY/DOKUMENTY/rejestr.rtf",
                                  "SZABLONY/naglowek.rtf", "SZABLONY/stopka.rtf"}));
}

TEST(ResourceSync, AnUnchangedHomeIsCheckedWithoutReadingAFile)
{
    QTemporaryDir shipped, home;
    ship(QDir(shipped.path()), "v1");
    sync(shipped, home);
    age(shipped.path());
    age(home.path());
    sync(shipped, home); // learns the settled state
    const ResourceSyncCounts unchanged = sync(shipped, home);
    EXPECT_EQ(unchanged.filesRead, 0);
    EXPECT_EQ(unchanged.filesCopied, 0);
    EXPECT_EQ(unchanged.diskSyncs, 0);
}

// The quick check must never hide what a full one would do: a new shipped
// version, a copy the laboratory deleted, a copy the laboratory edited.
TEST(ResourceSync, TheQuickCheckSeesEveryChangeThatMatters)
{
    QTemporaryDir shipped, home;
    const QDir root(shipped.path());
    ship(root, "v1");
    sync(shipped, home);
    age(shipped.path());
    age(home.path());
    sync(shipped, home);

    writeBytes(root.filePath("SZABLONY/naglowek.rtf"), "{\\rtf1 naglowek v2}");
    ASSERT_TRUE(QFile::remove(home.filePath("Help/Metody.pdf")));
    writeBytes(home.filePath("SZABLONY/stopka.rtf"), "{\\rtf1 stopka laboratorium}");
    age(shipped.path());
    age(home.path());
    const ResourceSyncCounts changed = sync(shipped, home);
    EXPECT_EQ(changed.filesCopied, 2);
    EXPECT_EQ(readBytes(home.filePath("SZABLONY/naglowek.rtf")), "{\\rtf1 naglowek v2}");
    EXPECT_EQ(readBytes(home.filePath("Help/Metody.pdf")), "%PDF metody");
    EXPECT_EQ(readBytes(home.filePath("SZABLONY/stopka.rtf")), "{\\rtf1 stopka laboratorium}");

    // A shipped file rewritten in place at once, same size: still seen.
    writeBytes(root.filePath("SZABLONY/naglowek.rtf"), "{\\rtf1 naglowek v3}");
    sync(shipped, home);
    EXPECT_EQ(readBytes(home.filePath("SZABLONY/naglowek.rtf")), "{\\rtf1 naglowek v3}");
}

TEST(ResourceSync, TwoBuildsStartedInTurnOnOneHomeCopyNothingTheyShareAgain)
{
    QTemporaryDir first, second, home;
    ship(QDir(first.path()), "v1");
    ship(QDir(second.path()), "v1");
    sync(first, home);
    age(first.path());
    age(second.path());
    age(home.path());
    sync(second, home);
    sync(first, home);
    for (int turn = 0; turn < 2; ++turn) {
        for (const QTemporaryDir* build : {&second, &first}) {
            const ResourceSyncCounts counts = sync(*build, home);
            EXPECT_EQ(counts.filesRead, 0) << turn;
            EXPECT_EQ(counts.filesCopied, 0) << turn;
        }
    }
}

TEST(ResourceSync, FoldersShippedUnderTwoRootsAreSyncedInOnePassAndThenLeftUnread)
{
    QTemporaryDir templates, help, home;
    ship(QDir(templates.path()), "v1");
    writeBytes(QDir(help.path()).filePath("POMOC/HS.pdf"), "%PDF HS");
    const QList<tvx::ShippedTree> trees{{templates.path(), QStringLiteral("SZABLONY")},
                                        {templates.path(), QStringLiteral("Help")},
                                        {help.path(), QStringLiteral("POMOC")}};
    ResourceSyncCounts first;
    QString error;
    ASSERT_TRUE(syncResources(trees, home.path(), &error, &first)) << error.toStdString();
    EXPECT_EQ(first.filesCopied, 5);
    EXPECT_EQ(first.diskSyncs, 3);
    EXPECT_EQ(readBytes(home.filePath("POMOC/HS.pdf")), "%PDF HS");
    EXPECT_EQ(readBytes(home.filePath("SZABLONY/DOKUMENTY/rejestr.rtf")), "{\\rtf1 rejestr}");

    // Settled files: the next start reads none of them, in any folder.
    age(templates.path());
    age(help.path());
    age(home.path());
    ResourceSyncCounts settling;
    ASSERT_TRUE(syncResources(trees, home.path(), &error, &settling)) << error.toStdString();
    ResourceSyncCounts settled;
    ASSERT_TRUE(syncResources(trees, home.path(), &error, &settled)) << error.toStdString();
    EXPECT_EQ(settled.filesRead, 0);
    EXPECT_EQ(settled.filesCopied, 0);

    // A copy the laboratory changed stays theirs when the shipped file changes.
    writeBytes(home.filePath("POMOC/HS.pdf"), "%PDF nasz");
    writeBytes(QDir(help.path()).filePath("POMOC/HS.pdf"), "%PDF HS v2");
    ASSERT_TRUE(syncResources(trees, home.path(), &error)) << error.toStdString();
    EXPECT_EQ(readBytes(home.filePath("POMOC/HS.pdf")), "%PDF nasz");
}
