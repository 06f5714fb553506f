#include "SqliteBackup.h"

#include "DatabaseError.h"
#include "platform/system/SystemFiles.h"

#include <QFile>
#include <QSqlDriver>
#include <QThread>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <vector>

namespace tvx::data {

namespace {

sqlite3* handleOf(const QSqlDatabase& db)
{
    const QVariant v = db.driver() ? db.driver()->handle() : QVariant();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        throw DatabaseError(QStringLiteral("Kopia stron bazy danych wymaga dwóch otwartych baz SQLite."));
    sqlite3* h = *static_cast<sqlite3* const*>(v.constData());
    if (!h)
        throw DatabaseError(QStringLiteral("Baza danych SQLite nie jest otwarta."));
    return h;
}

// Pages per step (64 MB of 4 kB pages): few enough steps to cost little,
// enough for the progress to move and for other computers to write between them.
constexpr int kPagesPerStep = 16384;

QString journalModeOf(sqlite3* db)
{
    sqlite3_stmt* statement = nullptr;
    QString mode;
    if (sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        mode = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))).toLower();
    sqlite3_finalize(statement);
    return mode;
}

/// A read transaction held for its scope: while it lasts no writer can commit.
class ReadLock {
public:
    explicit ReadLock(sqlite3* db) : db_(db)
    {
        if (sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
            return;
        open_ = true;
        held_ = sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~ReadLock()
    {
        if (open_)
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    ReadLock(const ReadLock&) = delete;
    ReadLock& operator=(const ReadLock&) = delete;
    bool held() const { return held_; }

private:
    sqlite3* db_;
    bool open_ = false;
    bool held_ = false;
};

class OutputFile {
public:
    explicit OutputFile(const QString& path) : file_(path)
    {
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
            throw DatabaseError(QStringLiteral("Nie można utworzyć pliku %1.").arg(path));
    }
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    void write(const char* data, qint64 size)
    {
        if (file_.write(data, size) != size)
            throw DatabaseError(
                QStringLiteral("Nie można zapisać pliku %1 (brak miejsca na dysku?).").arg(file_.fileName()));
        written_ += size;
        // Hand what is written to the disk while copying goes on, so that the
        // caller's final flush waits only for the last part.
        if (written_ - handedOver_ >= kHandOver) {
            sys::startWriteBack(file_, handedOver_, written_ - handedOver_);
            handedOver_ = written_;
        }
    }
    void close()
    {
        file_.close();
        if (file_.error() != QFileDevice::NoError)
            throw DatabaseError(QStringLiteral("Nie można zapisać pliku %1.").arg(file_.fileName()));
    }

private:
    static constexpr qint64 kHandOver = 8 << 20;
    QFile file_;
    qint64 written_ = 0;
    qint64 handedOver_ = 0;
};

// Small enough to stay in the processor's cache between reading and writing:
// with megabytes per read the copy took twice as long.
constexpr sqlite3_int64 kBytesPerRead = 256 << 10;

} // namespace

bool copySqliteFile(const QSqlDatabase& from, const QString& target, const BackupProgress& progress)
{
    sqlite3* source = handleOf(from);
    if (!sqlite3_get_autocommit(source) || journalModeOf(source) == QLatin1String("wal"))
        return false;
    const ReadLock lock(source);
    if (!lock.held())
        return false;
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(source, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        !file->pMethods)
        return false;
    sqlite3_int64 size = 0;
    if (file->pMethods->xFileSize(file, &size) != SQLITE_OK)
        throw DatabaseError(QStringLiteral("Nie można odczytać rozmiaru bazy danych."));
    OutputFile out(target);
    std::vector<char> buffer(size_t(std::min(size, kBytesPerRead)));
    const auto kib = [](sqlite3_int64 bytes) { return int(bytes >> 10); };
    for (sqlite3_int64 offset = 0; offset < size;) {
        const int count = int(std::min(size - offset, kBytesPerRead));
        const int rc = file->pMethods->xRead(file, buffer.data(), count, offset);
        if (rc != SQLITE_OK)
            throw DatabaseError(QStringLiteral("Odczyt bazy danych nie powiódł się: %1")
                                    .arg(QString::fromUtf8(sqlite3_errstr(rc))));
        out.write(buffer.data(), count);
        offset += count;
        if (progress)
            progress(kib(offset), kib(size));
    }
    out.close();
    return true;
}

void backupSqlite(const QSqlDatabase& from, const QSqlDatabase& to, const BackupProgress& progress)
{
    sqlite3* source = handleOf(from);
    sqlite3* target = handleOf(to);
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
    if (!backup)
        throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(target)));
    int rc = SQLITE_OK;
    int waits = 0;
    do {
        rc = sqlite3_backup_step(backup, kPagesPerStep);
        if (progress && (rc == SQLITE_OK || rc == SQLITE_DONE)) {
            const int total = sqlite3_backup_pagecount(backup);
            progress(total - sqlite3_backup_remaining(backup), total);
        }
        // Another connection writing the source: wait for it, within reason.
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
            if (++waits > 400)
                break;
            QThread::msleep(25);
        }
    } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE)
        throw DatabaseError(QStringLiteral("Kopiowanie bazy danych nie powiodło się: %1")
                                .arg(QString::fromUtf8(sqlite3_errstr(rc))));
}

} // namespace tvx::data
