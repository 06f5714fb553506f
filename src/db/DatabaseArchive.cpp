#include "DatabaseArchive.h"

#include "DatabaseCopy.h"
#include "DatabaseModule.h"
#include "KeptRows.h"
#include "platform/data/ChangeLog.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/SqliteBackup.h"
#include "platform/system/SystemFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace tvx::db {

using data::DatabaseError;

namespace {

QString canonical(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
}

int percentOf(qint64 done, qint64 total)
{
    return total > 0 ? int(done * 100 / total) : 100;
}

/// A second connection of this program to one SQLite file, closed with its scope.
class FileConnection {
public:
    FileConnection(const QString& file, bool readOnly, bool create, const data::Schema& schema)
        : connection_(QStringLiteral("tvx_konserwacja_%1").arg(++counter_))
    {
        connection_.setSchema(std::make_shared<data::Schema>(schema));
        connection_.open(file, readOnly, create, true);
    }
    ~FileConnection() { connection_.close(); }
    data::Connection& get() { return connection_; }

private:
    static inline int counter_ = 0;
    data::Connection connection_;
};

void writeArchive(data::Connection& live, const data::Schema& schema, const QString& partial,
                  const MaintenanceProgress& progress)
{
    const auto report = [&](qint64 done, qint64 total) {
        if (progress)
            progress(percentOf(done, total));
    };
    if (live.dialect().isPostgres()) {
        FileConnection copy(partial, false, true, schema);
        QSqlDatabase db = copy.get().database();
        schema.apply(db, copy.get().dialect());
        copyDatabase(live, copy.get(), schema, [&](const QString&, int index, int count) { report(index, count); });
        return;
    }
    if (data::copySqliteFile(live.database(), partial, report))
        return;
    // Page by page: reading the source through a memory map saves a system
    // call per page; the program's own work keeps plain reads (safer on
    // network file systems).
    live.exec(QStringLiteral("PRAGMA mmap_size = 1073741824"));
    const auto plainReads = qScopeGuard([&] { live.exec(QStringLiteral("PRAGMA mmap_size = 0")); });
    FileConnection copy(partial, false, true, schema);
    // A file that is renamed into place only when whole needs no journal,
    // and is forced to the disk once, after the copy.
    copy.get().exec(QStringLiteral("PRAGMA journal_mode = OFF"));
    copy.get().exec(QStringLiteral("PRAGMA synchronous = OFF"));
    data::backupSqlite(live.database(), copy.get().database(), report);
}

/// Removes the temporary files of archives that were interrupted (a killed
/// run, a power cut) long ago, so that they do not fill the disk. A recent
/// one may belong to another computer archiving into the same folder now.
void removeAbandonedCopies(const QString& folder)
{
    const QDateTime before = QDateTime::currentDateTime().addSecs(-6 * 3600);
    const QFileInfoList partials =
        QDir(folder).entryInfoList({QStringLiteral(".%1.*.czesciowa").arg(QString::fromLatin1(kDatabaseFileName))},
                                   QDir::Files | QDir::Hidden);
    for (const QFileInfo& f : partials)
        if (f.lastModified() < before)
            QFile::remove(f.absoluteFilePath());
}

} // namespace

QString archiveFileIn(const QString& folder)
{
    return QDir(folder).filePath(QString::fromLatin1(kDatabaseFileName));
}

QString archiveDatabase(data::Connection& live, const data::Schema& schema, const QString& dataDirectory,
                        const QString& folder, const MaintenanceProgress& progress)
{
    if (folder.trimmed().isEmpty())
        throw DatabaseError(QStringLiteral("Określ miejsce do którego chcesz skopiować tabele."));
    if (!dataDirectory.isEmpty() && canonical(folder) == canonical(dataDirectory))
        throw DatabaseError(QStringLiteral("Folder kopii nie może być folderem danych programu (%1): kopia "
                                           "zastąpiłaby bazę, z której powstaje. Wybierz inny folder.")
                                .arg(folder));
    if (!QDir().mkpath(folder))
        throw DatabaseError(QStringLiteral("Nie można utworzyć folderu kopii: %1").arg(folder));
    removeAbandonedCopies(folder);
    const QString target = archiveFileIn(folder);
    const QString partial = QDir(folder).filePath(
        QStringLiteral(".%1.%2.czesciowa").arg(QString::fromLatin1(kDatabaseFileName)).arg(QCoreApplication::applicationPid()));
    QFile::remove(partial);
    try {
        writeArchive(live, schema, partial, progress);
        if (!sys::syncToDisk(partial))
            throw DatabaseError(QStringLiteral("Nie można zapisać kopii na dysku: %1").arg(partial));
        if (!sys::replaceFile(partial, target))
            throw DatabaseError(QStringLiteral("Nie można zapisać kopii pod nazwą %1.").arg(target));
        sys::syncToDisk(folder);
    } catch (...) {
        QFile::remove(partial);
        throw;
    }
    if (progress)
        progress(100);
    return target;
}

void checkArchive(const QString& file, const data::Schema& schema)
{
    const QFileInfo info(file);
    if (!info.isFile() || info.size() == 0)
        throw DatabaseError(QStringLiteral("W podanej lokalizacji nie ma tabel bazy danych."));
    try {
        FileConnection archive(file, true, false, schema);
        QSqlDatabase db = archive.get().database();
        if (!db.tables().contains(QStringLiteral("TVX_SCHEMA"), Qt::CaseInsensitive) ||
            !db.tables().contains(QStringLiteral("KLIENT"), Qt::CaseInsensitive))
            throw DatabaseError(QStringLiteral("Plik %1 nie jest kopią bazy danych programu Tervenix.").arg(file));
        QSqlQuery q = archive.get().exec(QStringLiteral("PRAGMA integrity_check"));
        const QString verdict = q.next() ? q.value(0).toString() : QString();
        q.finish();
        if (verdict != QLatin1String("ok"))
            throw DatabaseError(QStringLiteral("Kopia %1 jest uszkodzona (%2); baza danych nie została zmieniona.")
                                    .arg(file, verdict));
        schema.refuseNewer(db, file);
        // Restored, an archive that lost a table or a field would lose its
        // rows for good (an empty table would be made in its place).
        const QStringList missing = schema.missingOfItsOwnSchema(db);
        if (!missing.isEmpty())
            throw DatabaseError(
                QStringLiteral("Kopia %1 jest niepełna: brakuje w niej %2. Przywrócenie jej "
                               "utraciłoby te dane; baza danych nie została zmieniona. Wybierz "
                               "inną kopię.")
                    .arg(file, missing.join(QStringLiteral(", "))));
    } catch (const DatabaseError& e) {
        if (e.codes().contains(DatabaseError::NotADatabase))
            throw DatabaseError(
                QStringLiteral("Plik %1 nie jest kopią bazy danych programu Tervenix albo jest "
                               "uszkodzony; baza danych nie została zmieniona.")
                    .arg(file),
                e.codes());
        if (e.codes().contains(DatabaseError::NewerSchema) || e.message().contains(file))
            throw;
        throw DatabaseError(
            QStringLiteral("Plik %1 nie jest kopią bazy danych programu Tervenix albo jest uszkodzony (%2).")
                .arg(file, e.message()));
    }
}

namespace {

/// The restore's own line in the change log: which copy, of when.
QString restoredFrom(const QString& archiveFile)
{
    const QFileInfo info(archiveFile);
    return QStringLiteral("Przywrócono bazę danych z kopii %1 (zapisanej %2).")
        .arg(QDir::toNativeSeparators(info.absoluteFilePath()),
             info.lastModified().toString(QStringLiteral("dd.MM.yyyy hh:mm")));
}

void recordRestore(data::Connection& into, const data::Connection& live, const QString& archiveFile)
{
    data::changelog::recordEvent(into, QString::fromUtf8(data::changelog::kRestored),
                                 QString::fromUtf8(data::operations::kRestore), restoredFrom(archiveFile),
                                 live.changeContext());
}

} // namespace

void restoreDatabase(data::Connection& live, const data::Schema& schema, const QString& archiveFile,
                     const MaintenanceProgress& progress)
{
    if (!live.dialect().isPostgres() && canonical(archiveFile) == canonical(live.filePath()))
        throw DatabaseError(QStringLiteral("Wskazany plik %1 jest bazą danych, na której program pracuje, a nie "
                                           "jej kopią.")
                                .arg(archiveFile));
    checkArchive(archiveFile, schema);
    const auto report = [&](int done, int total) {
        if (progress)
            progress(percentOf(done, total));
    };
    if (live.dialect().isPostgres()) {
        // The rows go over column by column: an archive of an older version
        // is first brought up to this schema, on a copy (the archive itself
        // is never changed).
        QString source = archiveFile;
        QTemporaryDir upgraded;
        bool current = false;
        {
            FileConnection archive(archiveFile, true, false, schema);
            QSqlDatabase db = archive.get().database();
            current = schema.isAppliedTo(db);
        }
        if (!current) {
            source = QDir(upgraded.path()).filePath(QString::fromLatin1(kDatabaseFileName));
            if (!upgraded.isValid() || !QFile::copy(archiveFile, source))
                throw DatabaseError(QStringLiteral("Nie można przygotować kopii %1 do przywrócenia.").arg(archiveFile));
            QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner);
            FileConnection copy(source, false, false, schema);
            QSqlDatabase db = copy.get().database();
            schema.apply(db, copy.get().dialect());
        }
        FileConnection archive(source, true, false, schema);
        // The change log and the issued reports are kept: the archive's rows
        // join the server's, and the restore itself is written beside them.
        copyDatabase(
            archive.get(), live, schema, [&](const QString&, int index, int count) { report(index, count); },
            CopyInto::ReplaceAll, [&] { recordRestore(live, live, archiveFile); });
    } else {
        // The archive is made whole on a private copy first: brought up to
        // this schema, given the kept rows of the live database and the
        // restore's own line; then the copy replaces the live file in one
        // write transaction, so a failure or a kill leaves the old data whole.
        QTemporaryDir work(
            QFileInfo(live.filePath()).absoluteDir().filePath(QStringLiteral(".przywracanie-XXXXXX")));
        if (!work.isValid())
            throw DatabaseError(
                QStringLiteral("Nie można przygotować kopii %1 do przywrócenia.").arg(archiveFile));
        const QString prepared = QDir(work.path()).filePath(QString::fromLatin1(kDatabaseFileName));
        {
            FileConnection archive(archiveFile, true, false, schema);
            FileConnection copy(prepared, false, true, schema);
            copy.get().exec(QStringLiteral("PRAGMA journal_mode = OFF"));
            copy.get().exec(QStringLiteral("PRAGMA synchronous = OFF"));
            data::backupSqlite(archive.get().database(), copy.get().database(),
                               [&](int done, int total) { report(done, 3 * total); });
        }
        {
            FileConnection copy(prepared, false, false, schema);
            QSqlDatabase db = copy.get().database();
            schema.apply(db, copy.get().dialect());
            data::Transaction tx(copy.get());
            mergeKeptRows(live, copy.get(), schema, KeptConflict::TakeSource);
            recordRestore(copy.get(), live, archiveFile);
            tx.commit();
        }
        FileConnection copy(prepared, true, false, schema);
        data::backupSqlite(copy.get().database(), live.database(),
                           [&](int done, int total) { report(total + 2 * done, 3 * total); });
    }
    QSqlDatabase db = live.database();
    schema.apply(db, live.dialect());
    if (progress)
        progress(100);
}

QStringList repairDatabase(data::Connection& live, const data::Schema& schema, const MaintenanceProgress& progress)
{
    QStringList findings;
    const QString check = live.dialect().integrityCheckSql();
    if (!check.isEmpty()) {
        QSqlQuery q = live.exec(check);
        while (q.next())
            findings << q.value(0).toString();
    }
    const QList<data::TableDef>& tables = schema.tables();
    for (int i = 0; i < int(tables.size()); ++i) {
        if (progress)
            progress(percentOf(i, tables.size()));
        live.exec(live.dialect().reindexSql(tables[i].name()));
    }
    if (progress)
        progress(100);
    return findings;
}

std::pair<qint64, qint64> packDatabase(data::Connection& live, const data::Schema& schema,
                                       const MaintenanceProgress& progress)
{
    const auto size = [&live] {
        QSqlQuery q = live.exec(live.dialect().databaseSizeSql());
        return q.next() ? q.value(0).toLongLong() : 0;
    };
    const qint64 before = size();
    if (live.dialect().isPostgres()) {
        const QList<data::TableDef>& tables = schema.tables();
        for (int i = 0; i < int(tables.size()); ++i) {
            if (progress)
                progress(percentOf(i, tables.size()));
            live.exec(live.dialect().compactSql(tables[i].name()));
        }
    } else {
        live.exec(live.dialect().compactSql(QString()));
    }
    if (progress)
        progress(100);
    return {before, size()};
}

} // namespace tvx::db
