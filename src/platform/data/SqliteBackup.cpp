#include "SqliteBackup.h"

#include "DatabaseError.h"

#include <QSqlDriver>
#include <QThread>
#include <QVariant>

#include <sqlite3.h>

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

} // namespace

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
