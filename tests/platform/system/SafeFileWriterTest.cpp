#include "platform/system/SafeFileWriter.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

using tvx::SafeFileWriter;
using tvx::writeFileSafely;

namespace {

QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak pliku>");
}

void put(const QString& path, const QByteArray& content)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QStringList filesIn(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

TEST(SafeFileWriter, ReplacesTheFileAndLeavesNothingElse)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("raport.rtf"));
    put(path, "stary");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    QString error;
    ASSERT_TRUE(writeFileSafely(path, "nowa treść", &error)) << error.toStdString();
    EXPECT_EQ(contentOf(path), QByteArray("nowa treść"));
    EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("raport.rtf")});
    const QFile::Permissions modeBits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                        QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFile::permissions(path) & modeBits, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);

    const QString fresh = dir.filePath(QStringLiteral("nowy.txt"));
    ASSERT_TRUE(writeFileSafely(fresh, "x", &error)) << error.toStdString();
    EXPECT_TRUE(QFile::permissions(fresh) & QFile::ReadOwner);
}

TEST(SafeFileWriter, FailedWriteKeepsTheOldFile)
{
    struct Case {
        const char* what;
        QString file;     // relative to the folder
        qint64 sizeLimit; // 0: none
        bool refuseContent;
    };
    const Case cases[] = {
        {"full disk in the middle", QStringLiteral("raport.rtf"), 4096, false},
        {"check refuses the content", QStringLiteral("raport.rtf"), 0, true},
        {"folder that does not exist", QStringLiteral("brak/raport.rtf"), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(c.file);
        const bool hadOld = QDir(dir.path()).exists(QFileInfo(path).path());
        if (hadOld)
            put(path, "poprzedni, dobry plik");
        const QByteArray big(200000, 'x');
        bool ok = true;
        QString error;
        {
            std::unique_ptr<tvx::test::FileSizeLimit> limit;
            if (c.sizeLimit > 0)
                limit = std::make_unique<tvx::test::FileSizeLimit>(rlim_t(c.sizeLimit));
            SafeFileWriter writer(path);
            ok = writer.open();
            if (ok) {
                writer.device()->write(big);
                ok = writer.commit([&](const QString&) {
                    return c.refuseContent ? QStringLiteral("plik nie jest poprawnym dokumentem") : QString();
                });
            }
            error = writer.error();
        }
        EXPECT_FALSE(ok);
        EXPECT_TRUE(
            error.startsWith(QStringLiteral("Nie można zapisać pliku ") + QDir::toNativeSeparators(path)))
            << error.toStdString();
        if (hadOld) {
            EXPECT_EQ(contentOf(path), QByteArray("poprzedni, dobry plik"));
            EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("raport.rtf")});
        } else {
            EXPECT_FALSE(QFile::exists(path));
        }
    }
}

TEST(SafeFileWriter, FullDiskIsSaidInPolish)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    QString error;
    {
        tvx::test::FileSizeLimit limit(1024);
        EXPECT_FALSE(writeFileSafely(path, QByteArray(100000, 'a'), &error));
    }
    EXPECT_TRUE(error.endsWith(QStringLiteral(": plik przekracza dopuszczalny rozmiar.")))
        << error.toStdString();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(filesIn(dir.path()).isEmpty());
}

TEST(SafeFileWriter, UncommittedWriterLeavesTheOldFile)
{
    // A writer abandoned half way (an exception in the producer) acts as a crash would.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tervenix.INI"));
    put(path, "[BAZA]\n");
    {
        SafeFileWriter writer(path);
        ASSERT_TRUE(writer.open());
        writer.device()->write("[US");
    }
    EXPECT_EQ(contentOf(path), QByteArray("[BAZA]\n"));
    EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("Tervenix.INI")});
}

TEST(SafeFileWriter, ALinkStaysALinkAndItsFileIsReplaced)
{
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("wspolne.ini"));
    const QString link = dir.filePath(QStringLiteral("Tervenix.INI"));
    put(real, "[BAZA]\n");
    ASSERT_TRUE(QFile::link(real, link));
    ASSERT_TRUE(writeFileSafely(link, "[BAZA]\nSieciowa=1\n"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(contentOf(real), QByteArray("[BAZA]\nSieciowa=1\n"));
}
