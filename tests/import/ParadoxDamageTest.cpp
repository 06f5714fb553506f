#include "LaboratoryTables.h"

#include "import/ParadoxFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

using tvx::import::ParadoxError;
using tvx::import::ParadoxFile;
using tvx::import::SourceValue;

/// Reads a whole table as the import does; true when every row was read,
/// false when the file was refused with a message. A crash fails the run.
bool readWhole(const QString& table, const QString& memo)
{
    try {
        ParadoxFile file(table);
        if (!memo.isEmpty())
            file.attachMemoFile(memo);
        std::vector<SourceValue> values;
        for (int i = 0; i < file.recordCount(); ++i)
            file.read(i, values);
        return true;
    } catch (const ParadoxError& e) {
        EXPECT_FALSE(e.message().isEmpty());
        return false;
    }
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

/// Every byte of the fixed header and a sample of the rest spoilt in turn, and
/// every length the file could have been cut to: each is read or refused
/// with a message, never followed into a crash.
TEST(ParadoxDamageTest, ASpoiltTableOrMemoFileIsReadOrRefusedNeverCrashes)
{
    QTemporaryDir tables;
    tvx::test::writeLaboratory(tables.path());
    const QDir dir(tables.path());
    struct Target {
        QString table;
        QString memo;
        QString spoilt; ///< the file whose bytes are spoilt
    } targets[] = {
        {dir.filePath(QStringLiteral("HALWYNIKI.DB")), {}, dir.filePath(QStringLiteral("HALWYNIKI.DB"))},
        {dir.filePath(QStringLiteral("zlecenie.db")), dir.filePath(QStringLiteral("zlecenie.MB")),
         dir.filePath(QStringLiteral("zlecenie.db"))},
        {dir.filePath(QStringLiteral("zlecenie.db")), dir.filePath(QStringLiteral("zlecenie.MB")),
         dir.filePath(QStringLiteral("zlecenie.MB"))},
    };
    for (const Target& t : targets) {
        SCOPED_TRACE(t.spoilt.toStdString());
        const QByteArray whole = contents(t.spoilt);
        ASSERT_FALSE(whole.isEmpty());
        ASSERT_TRUE(readWhole(t.table, t.memo));
        int refused = 0;
        // Every byte of the fixed header, a sample of the rest.
        for (qsizetype at = 0; at < whole.size(); at += at < 0x78 ? 1 : at < 0x800 ? 7 : 41) {
            for (const char value : {'\x00', '\xff', '\x7f'}) {
                QByteArray spoilt = whole;
                spoilt[at] = value;
                write(t.spoilt, spoilt);
                refused += readWhole(t.table, t.memo) ? 0 : 1;
            }
        }
        for (qsizetype size = 0; size < whole.size(); size += 61) {
            write(t.spoilt, whole.left(size));
            refused += readWhole(t.table, t.memo) ? 0 : 1;
        }
        write(t.spoilt, whole);
        EXPECT_GT(refused, 0);
    }
}

} // namespace
