#include "platform/system/SystemFiles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <sys/stat.h>

namespace sys = tvx::sys;

namespace {

QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak>");
}

bool write(const QString& path, const QByteArray& content)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

} // namespace

TEST(SystemFiles, ReplaceFileTakesTheTargetsNameWhetherOrNotItExists)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("Tervenix.sqlite");
    for (const QByteArray& content : {QByteArray("pierwsza"), QByteArray("druga")}) {
        const QString partial = dir.filePath(".Tervenix.sqlite.czesciowa");
        ASSERT_TRUE(write(partial, content));
        ASSERT_TRUE(sys::replaceFile(partial, target)) << content.constData();
        EXPECT_EQ(contentOf(target), content);
        EXPECT_FALSE(QFile::exists(partial));
    }
}

TEST(SystemFiles, FailedReplaceKeepsTheTargetAndSaysWhy)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("Tervenix.sqlite");
    ASSERT_TRUE(write(target, "stara"));
    sys::clearLastError();
    EXPECT_FALSE(sys::replaceFile(dir.filePath("nie-ma"), target));
    EXPECT_EQ(sys::lastError(), ENOENT);
    EXPECT_EQ(contentOf(target), "stara");
}

TEST(SystemFiles, SyncToDiskServesFilesAndFoldersAndRefusesWhatIsMissing)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("kopia");
    ASSERT_TRUE(write(file, "dane"));
    EXPECT_TRUE(sys::syncToDisk(file));
    EXPECT_TRUE(sys::syncToDisk(dir.path()));
    EXPECT_FALSE(sys::syncToDisk(dir.filePath("nie-ma")));
}

TEST(SystemFiles, FlushToDiskWritesWhatWasBuffered)
{
    QTemporaryDir dir;
    QFile f(dir.filePath("plik"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("zawartość");
    ASSERT_TRUE(sys::flushToDisk(f));
    EXPECT_EQ(contentOf(f.fileName()), QByteArray("zawartość"));
}

TEST(SystemFiles, NewFilesGetWhatTheUmaskAllows)
{
    struct Case {
        mode_t umask;
        QFileDevice::Permissions expected;
    };
    const QFileDevice::Permissions owner =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
    const Case cases[] = {
        {077, owner},
        {022, owner | QFileDevice::ReadGroup | QFileDevice::ReadOther},
        {002, owner | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther},
    };
    const mode_t saved = ::umask(022);
    for (const Case& c : cases) {
        ::umask(c.umask);
        EXPECT_EQ(sys::newFilePermissions(), c.expected) << "umask " << c.umask;
        EXPECT_EQ(::umask(c.umask), c.umask) << "the umask is left as it was";
    }
    ::umask(saved);
}

TEST(SystemFiles, InstalledProgramFindsItsResourcesBesideItsBinFolder)
{
    EXPECT_EQ(sys::installedResourcesDir("/usr/bin"), "/usr/share/tervenix");
    EXPECT_EQ(sys::installedResourcesDir("/opt/tervenix/bin/"), "/opt/tervenix/share/tervenix");
}
