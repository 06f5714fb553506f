/*
 * Owns the program's schema, its single connection and a chain of shared master-detail tables, and
 * points them at one database at a time. The database can be the local folder, a configured
 * folder, an alias naming a file or a server, a read-only view, or an empty target for a copy or
 * an import. Each connect path first closes the shared tables and the connection. It then opens
 * the database, checks that the file belongs to the program and, except for the read-only path,
 * brings it to the schema with prepareDatabase. Only after that are databaseDirectory_ set and the
 * shared tables reopened. Restore, repair and pack run through maintain, which needs exclusive use
 * and reopens the tables whether the work succeeds or throws.
 */
#include "DatabaseModule.h"

#include "ChangeLogTables.h"
#include "ConnectionMessages.h"
#include "CoreCascades.h"
#include "CoreSchema.h"
#include "DatabaseArchive.h"
#include "DatabaseCopy.h"
#include "EngineConfig.h"
#include "LeftoverJournal.h"
#include "SampleData.h"
#include "platform/data/DatabaseError.h"
#include "platform/system/AppSettings.h"
#include "platform/system/Interaction.h"
#include "platform/system/Paths.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

namespace tvx::db {

using data::DatabaseError;
using data::Schema;
using data::Table;

DatabaseModule::DatabaseModule(const QString& connectionName)
    : schema_(std::make_shared<data::Schema>()), connection_(connectionName)
{
    // The schema is filled and stamped with its version before the connection receives it. The
    // cascades get positions_, whose links links() reports under ZAKRESZLECENIA.
    addCoreSchema(*schema_);
    addChangeLog(*schema_);
    schema_->setVersion(kSchemaVersion);
    connection_.setSchema(schema_);
    addCoreCascades(connection_.cascades(), positions_);
}

DatabaseModule::~DatabaseModule()
{
    // Details hold pointers to their masters: destroy them first.
    scopeEquipment_.reset();
    scopeStaff_.reset();
    scopeMethod_.reset();
    methods_.reset();
    scopeLines_.reset();
    orders_.reset();
    clients_.reset();
    // The connection is closed last, after every table built on it is gone.
    connection_.close();
}

QList<std::pair<QString, data::CascadeLink>> DatabaseModule::links() const
{
    // Declared cascade links first, then each link of positions_, all of them attributed to
    // ZAKRESZLECENIA.
    QList<std::pair<QString, data::CascadeLink>> all = connection_.cascades().declaredLinks();
    for (const data::CascadeLink& positions : positions_.links())
        all.append({QStringLiteral("ZAKRESZLECENIA"), positions});
    return all;
}

void DatabaseModule::connectAtStart(const AppSettings& settings, Interaction& ui)
{
    // The alias may name a database elsewhere (or nothing at all); when it
    // fails, the local data let the user reach the options and correct it.
    if (!settings.network && !settings.useAlias) {
        // With neither network nor alias, the local folder is created when missing. Any failure
        // here reaches the caller, since there is no other database to fall back to.
        connectDirectory(paths::dataDir(), true);
        openSharedTables();
    } else {
        try {
            if (settings.useAlias)
                connectAlias();
            else
                connectDirectory(settings.databaseDirectory, false);
            openSharedTables();
        } catch (const std::exception& e) {
            ui.error(QString::fromUtf8(messages::kNetworkFallbackAtStart));
            // A failure of this local connection is not caught: it reaches the caller, and the
            // engine's message below is never shown.
            connectLocal();
            // The engine's own words, so the user can tell what failed; the
            // configuration keeps the network location for the next start.
            ui.error(QString::fromUtf8(e.what()));
        }
    }
    // Every path that gets here has run openSharedTables, so clients_ exists; the current record
    // becomes the last client.
    clients_->last();
}

void DatabaseModule::connectLocal()
{
    connectDirectory(paths::dataDir(), true);
    openSharedTables();
}

bool DatabaseModule::testConnection(bool network, const QString& directory, bool useAlias, Interaction& ui)
{
    if (!network) {
        // The local test always uses the local directory, alias or not.
        try {
            connectLocal();
            // An empty USTAWIENIA table throws here too, so a database without its settings record
            // fails the test.
            checkSettingsRecord();
        } catch (const std::exception&) {
            ui.error(QString::fromUtf8(messages::kLocalTestFailed).arg(QDir::toNativeSeparators(paths::dataDir())));
            return false;
        }
        ui.inform(QString::fromUtf8(messages::kConnectionOk));
        return true;
    }
    try {
        if (useAlias)
            connectAlias();
        else
            connectDirectory(directory, false);
        openSharedTables();
        checkSettingsRecord();
    } catch (const std::exception&) {
        const QString sought = useAlias ? QStringLiteral("alias QuTervenix z pliku %1").arg(paths::engineIniFile())
                                        : QStringLiteral("folder %1").arg(QDir::toNativeSeparators(directory));
        ui.error(QString::fromUtf8(messages::kNetworkTestFailed).arg(sought));
        // After a failed network test the program is put back on the local database, so it still
        // has one to work with. A failure of that reconnection escapes this method.
        connectLocal();
        checkSettingsRecord();
        return false;
    }
    ui.inform(QString::fromUtf8(messages::kConnectionOk));
    return true;
}

void DatabaseModule::connectDirectory(const QString& directory, bool createIfMissing)
{
    // The old connection is closed before any check, so a refused directory leaves nothing open.
    closeSharedTables();
    connection_.close();
    if (directory.trimmed().isEmpty())
        throw DatabaseError(QStringLiteral("Nie określono katalogu bazy danych."));
    // A relative or unclean path becomes an absolute clean one, e.g. "data/../db" resolves against
    // the current folder to ".../db".
    const QString dir = QDir::cleanPath(QDir(directory).absolutePath());
    if (!QFileInfo(dir).isDir()) {
        if (!createIfMissing)
            throw DatabaseError(QStringLiteral("Katalog bazy danych nie istnieje: %1").arg(dir));
        if (!QDir().mkpath(dir))
            throw DatabaseError(QStringLiteral("Nie można utworzyć katalogu bazy danych: %1").arg(dir));
    }
    openFile(QDir(dir).filePath(QString::fromLatin1(kDatabaseFileName)), createIfMissing);
    // Recorded only after openFile succeeded; a failure keeps the old value.
    databaseDirectory_ = dir;
}

AliasDefinition DatabaseModule::alias() const
{
    AliasDefinition alias;
    QString error;
    // The text that readAlias gives on failure becomes the exception's message.
    if (!readAlias(paths::engineIniFile(), alias, &error))
        throw DatabaseError(error);
    return alias;
}

void DatabaseModule::connectAlias()
{
    closeSharedTables();
    connection_.close();
    const AliasDefinition a = alias();
    if (a.isServer()) {
        connection_.openServer(a.server);
        try {
            prepareDatabase();
        } catch (...) {
            // A server whose preparation failed is closed, so no half-prepared connection stays in
            // use.
            connection_.close();
            throw;
        }
        // An empty directory marks a server connection; the archive functions receive it as
        // dataDirectory.
        databaseDirectory_.clear();
        return;
    }
    // A file named by the alias is never created here.
    openFile(a.database, false);
    databaseDirectory_ = QFileInfo(a.database).absolutePath();
}

void DatabaseModule::connectReadOnly(const AppSettings& settings)
{
    closeSharedTables();
    connection_.close();
    // With an alias the alias's file is read; otherwise the configured network folder or the local
    // folder holds the database file.
    const QString directory = settings.network ? settings.databaseDirectory : paths::dataDir();
    const AliasDefinition a = settings.useAlias ? alias() : AliasDefinition{};
    const QString file = settings.useAlias ? a.database
                                           : QDir(directory).filePath(QString::fromLatin1(kDatabaseFileName));
    // A journal left by a crash needs a rollback before reading; it is done on
    // a private copy, so the database itself stays as it is.
    readingCopy_.reset();
    if (a.isServer()) {
        connection_.openServer(a.server, true);
    } else {
        QString readFrom = file;
        // The rolled-back copy lives in a temporary folder owned by readingCopy_. It lasts until
        // the next connect resets it, so it outlives this method while the connection reads it.
        if (hasLeftoverJournal(file)) {
            readingCopy_ = std::make_unique<QTemporaryDir>();
            readFrom = rolledBackCopy(file, readingCopy_->path());
        }
        connection_.open(readFrom, true, false);
    }
    QSqlDatabase db = connection_.database();
    const QString where = connection_.filePath();
    try {
        // Nothing is upgraded in read-only use. A newer database is refused first; a database not
        // at this schema is then refused as foreign (unstamped), incomplete, or from another
        // version, in that order.
        schema_->refuseNewer(db, where);
        if (!schema_->isAppliedTo(db)) {
            if (!Schema::isStamped(db))
                throw DatabaseError(
                    QStringLiteral(
                        "Plik %1 nie jest bazą danych programu Tervenix (nie ma w nim tabel programu). "
                        "Sprawdź położenie bazy danych w ustawieniach programu.")
                        .arg(where));
            const QStringList missing = schema_->missingOfItsOwnSchema(db);
            if (!missing.isEmpty())
                throw DatabaseError(QStringLiteral("Bazie danych %1 brakuje: %2. Przywróć bazę z kopii "
                                                   "archiwalnej.")
                                        .arg(where, missing.join(QStringLiteral(", "))));
            throw DatabaseError(QStringLiteral("Baza danych %1 pochodzi z innej wersji programu. Uruchom "
                                               "Tervenix, aby ją uaktualnić, i powtórz polecenie.")
                                    .arg(where));
        }
    } catch (...) {
        // Any refusal closes the connection before rethrowing, so a rejected database is not left
        // open.
        connection_.close();
        throw;
    }
    // Records the real file's folder, not the temporary copy's.
    databaseDirectory_ = a.isServer() ? QString() : QFileInfo(file).absolutePath();
    openSharedTables();
}

void DatabaseModule::openFile(const QString& file, bool createIfMissing)
{
    openOurFile(file, createIfMissing);
    try {
        prepareDatabase();
        // A journal a crash left without a write in it means nothing; left
        // there it would make the command-line tools think the database is
        // still waiting for its repair.
        removeStaleJournal(connection_);
    } catch (...) {
        connection_.close();
        throw;
    }
}

void DatabaseModule::openOurFile(const QString& file, bool createIfMissing)
{
    // An empty file is what a failed copy or a full disk leaves: filling it
    // with a new database and sample data would hide the loss.
    const QFileInfo info(file);
    // A zero-byte file is refused before open, which could otherwise turn it into a fresh database
    // with sample rows.
    if (info.exists() && info.size() == 0)
        throw DatabaseError(QStringLiteral("Plik bazy danych %1 jest pusty (0 bajtów). Program nie utworzy w nim "
                                           "nowej bazy; przywróć bazę z kopii archiwalnej albo usuń ten plik, "
                                           "aby zacząć od nowej bazy.")
                                .arg(file));
    try {
        connection_.open(file, false, createIfMissing);
    } catch (const DatabaseError& e) {
        throw DatabaseError(QStringLiteral("Plik %1 nie jest bazą danych programu Tervenix albo jest uszkodzony "
                                           "(%2).")
                                .arg(file, e.message()));
    }
    try {
        QSqlDatabase db = connection_.database();
        const QStringList tables = db.tables();
        // An empty table list (a new file) counts as the program's; otherwise TVX_SCHEMA or KLIENT
        // must be present, matched without regard to case.
        const bool ours = tables.isEmpty() || tables.contains(QStringLiteral("TVX_SCHEMA"), Qt::CaseInsensitive) ||
                          tables.contains(QStringLiteral("KLIENT"), Qt::CaseInsensitive);
        if (!ours)
            throw DatabaseError(QStringLiteral("Plik %1 jest bazą danych innego programu, nie programu Tervenix. "
                                               "Program go nie zmieni.")
                                    .arg(file));
    } catch (...) {
        connection_.close();
        throw;
    }
}

bool DatabaseModule::connectEmptyTarget(const AppSettings& settings, EmptyTargetFor purpose)
{
    closeSharedTables();
    connection_.close();
    readingCopy_.reset();
    createdFile_.clear();
    // createdFile_ and createdFolder_ record only what this call makes, so discardCreatedTarget
    // removes nothing that existed before.
    createdFolder_.clear();
    const AliasDefinition a = settings.useAlias ? alias() : AliasDefinition{};
    if (a.isServer()) {
        connection_.openServer(a.server);
        databaseDirectory_.clear();
    } else {
        const QString directory = settings.useAlias  ? QFileInfo(a.database).absolutePath()
                                  : settings.network ? settings.databaseDirectory
                                                     : paths::dataDir();
        if (!settings.useAlias && !settings.network) {
            // Recorded before mkpath, and only when the folder is missing.
            if (!QFileInfo::exists(directory))
                createdFolder_ = directory;
            if (!QDir().mkpath(directory))
                throw DatabaseError(
                    QStringLiteral("Nie można utworzyć katalogu bazy danych: %1").arg(directory));
        }
        if (!QFileInfo(directory).isDir())
            throw DatabaseError(QStringLiteral("Katalog bazy danych nie istnieje: %1").arg(directory));
        const QString file =
            settings.useAlias ? a.database : QDir(directory).filePath(QString::fromLatin1(kDatabaseFileName));
        // The file is recorded as created only when it did not exist before the open.
        if (!QFileInfo::exists(file))
            createdFile_ = file;
        try {
            openOurFile(file, true);
        } catch (...) {
            discardCreatedTarget();
            throw;
        }
        databaseDirectory_ = QDir::cleanPath(QDir(directory).absolutePath());
    }
    try {
        // The emptiness check comes before the schema is applied, so a refused target gets no new
        // tables.
        if (holdsData(connection_, *schema_))
            throw nonEmptyTargetError(connection_.filePath(), purpose);
        // An import makes the tables in the transaction of its rows, so that
        // a refused one leaves nothing behind.
        if (purpose != EmptyTargetFor::Import) {
            QSqlDatabase db = connection_.database();
            schema_->apply(db, connection_.dialect());
        }
    } catch (...) {
        discardCreatedTarget();
        throw;
    }
    // True when this call created the database file.
    return !createdFile_.isEmpty();
}

void DatabaseModule::discardCreatedTarget()
{
    connection_.close();
    if (!createdFile_.isEmpty()) {
        // Removes the created file, its lock file and its SQLite journal.
        QFile::remove(createdFile_);
        QFile::remove(data::Connection::lockFileOf(createdFile_));
        QFile::remove(createdFile_ + QStringLiteral("-journal"));
    }
    if (!createdFolder_.isEmpty())
        QDir().rmdir(createdFolder_); // only when nothing else was put there
    createdFile_.clear();
    createdFolder_.clear();
}

void DatabaseModule::prepareDatabase()
{
    QSqlDatabase db = connection_.database();
    // The schema and the reference steps run on every open, before the counts are read.
    schema_->apply(db, connection_.dialect());
    for (const FreshDatabaseStep& step : referenceSteps_)
        step(connection_);
    QSqlQuery q = connection_.exec(QStringLiteral("SELECT (SELECT count(*) FROM USTAWIENIA), "
                                                  "(SELECT count(*) FROM KLIENT) + (SELECT count(*) FROM ZLECENIE) + "
                                                  "(SELECT count(*) FROM METODYBADLAB)"));
    // With no row the values are invalid and count as 0. For example, 0 settings and 3 clients
    // give hasSettings false and hasData true: only a settings record is added. When all counts
    // are 0, the sample rows and the fresh steps are written in one transaction.
    const bool hasSettings = q.next() && q.value(0).toLongLong() > 0;
    const bool hasData = q.value(1).toLongLong() > 0;
    q.finish();
    if (hasSettings)
        return;
    data::Transaction tx(connection_);
    if (hasData) {
        // Only the settings record went missing: a new one, never a second set of sample rows.
        try {
            insertSettingsRecord(db);
        } catch (const std::exception& e) {
            throw DatabaseError(QString::fromUtf8(e.what()));
        }
        tx.commit();
        return;
    }
    try {
        insertFreshDatabaseRows(db);
        for (const FreshDatabaseStep& step : freshSteps_)
            step(connection_);
    } catch (const DatabaseError&) {
        throw;
    } catch (const std::exception& e) {
        throw DatabaseError(QString::fromUtf8(e.what()));
    }
    tx.commit();
}

void DatabaseModule::connectConfigured(const AppSettings& settings)
{
    if (settings.useAlias)
        connectAlias();
    else
        connectDirectory(settings.network ? settings.databaseDirectory : paths::dataDir(), false);
    openSharedTables();
}

QString DatabaseModule::archive(const QString& folder, const std::function<void(int percent)>& progress,
                                QString* dateNotRecorded)
{
    // Any failure of the archive itself throws before the settings are touched.
    const QString file = archiveDatabase(connection_, *schema_, databaseDirectory_, folder, progress);
    // The copy is whole and in place whatever happens next: failing to note
    // its date must not make it look like a failed archive.
    try {
        Table settings(connection_, QStringLiteral("USTAWIENIA"));
        settings.open();
        // Only the first settings row is updated; an empty table is skipped without a message.
        if (!settings.isEmpty()) {
            settings.first();
            settings.edit();
            settings.field(QStringLiteral("ArchiwizujData")).setValue(QDate::currentDate());
            settings.field(QStringLiteral("ArchiwizujKatalog")).setValue(folder);
            settings.post();
        }
    } catch (const std::exception& e) {
        // dateNotRecorded may be null, in which case the failure is dropped and the path is still
        // returned.
        if (dateNotRecorded)
            *dateNotRecorded =
                QStringLiteral("Kopia jest zapisana, ale nie udało się zapisać daty archiwizacji w "
                               "ustawieniach programu (%1). Przypomnienie o archiwizacji może się "
                               "pojawić mimo tej kopii; następna archiwizacja zapisze datę.")
                    .arg(QString::fromUtf8(e.what()));
    }
    return file;
}

QString DatabaseModule::archiveFolder()
{
    // The folder stored in the first settings row by rowid, or an empty string when there is no
    // row.
    QSqlQuery q = connection_.exec(QStringLiteral("SELECT ArchiwizujKatalog FROM USTAWIENIA ORDER BY rowid LIMIT 1"));
    return q.next() ? q.value(0).toString() : QString();
}

void DatabaseModule::maintain(const std::function<void()>& work, bool toLastClient)
{
    // The current client's NumerRec is taken before the tables close, so that it can be found
    // again afterwards.
    const QVariant client = clients_ && clients_->isOpen() && !clients_->isEmpty()
                                ? clients_->field(QStringLiteral("NumerRec")).value()
                                : QVariant();
    closeSharedTables();
    if (!connection_.tryExclusiveUse()) {
        // Without exclusive use the tables are reopened before the refusal, so the program keeps
        // working as before.
        openSharedTables();
        throw DatabaseError(QString::fromUtf8(kNotExclusive));
    }
    try {
        work();
    } catch (...) {
        connection_.endExclusiveUse();
        openSharedTables();
        throw;
    }
    connection_.endExclusiveUse();
    openSharedTables();
    // clients_ exists here because openSharedTables has just run. The last client is chosen when
    // asked for (restore asks), when there was no current client, or when locate fails.
    if (toLastClient || !client.isValid() || !clients_->locate(QStringLiteral("NumerRec"), client))
        clients_->last();
}

void DatabaseModule::restore(const QString& archiveFile, const std::function<void(int percent)>& progress)
{
    // Passes true: after the data are replaced the last client becomes current, not the remembered
    // one.
    maintain([&] { restoreDatabase(connection_, *schema_, archiveFile, progress); }, true);
}

QStringList DatabaseModule::repair(const std::function<void(int percent)>& progress)
{
    QStringList findings;
    maintain([&] { findings = repairDatabase(connection_, *schema_, progress); }, false);
    return findings;
}

std::pair<qint64, qint64> DatabaseModule::pack(const std::function<void(int percent)>& progress)
{
    std::pair<qint64, qint64> sizes;
    maintain([&] { sizes = packDatabase(connection_, *schema_, progress); }, false);
    return sizes;
}

void DatabaseModule::checkSettingsRecord()
{
    QSqlQuery q = connection_.exec(QStringLiteral("SELECT count(*) FROM USTAWIENIA"));
    if (!q.next() || q.value(0).toInt() == 0)
        throw DatabaseError(QStringLiteral("Brak rekordu ustawień programu (tabela USTAWIENIA)."));
}

void DatabaseModule::openSharedTables()
{
    // The tables are built and linked once; later calls only reopen them. Orders follow the client
    // through NrKlienta, scope lines follow the order through NrZlecenia, and staff and equipment
    // follow the scope line through NrZlecZakr.
    if (!clients_) {
        clients_ = std::make_unique<Table>(connection_, QStringLiteral("KLIENT"));
        orders_ = std::make_unique<Table>(connection_, QStringLiteral("ZLECENIE"));
        orders_->setIndexName(QStringLiteral("NrKlienta"));
        orders_->setMaster(clients_.get(), {{QStringLiteral("NrKlienta"), QStringLiteral("NumerRec")}});
        scopeLines_ = std::make_unique<Table>(connection_, QStringLiteral("ZAKRESZLECENIA"));
        scopeLines_->setIndexName(QStringLiteral("Zlecenie"));
        scopeLines_->setMaster(orders_.get(), {{QStringLiteral("NrZlecenia"), QStringLiteral("NumerRec")}});
        methods_ = std::make_unique<Table>(connection_, QStringLiteral("METODYBADLAB"));
        // A second, read-only table on METODYBADLAB follows the current scope line, its NumerRec
        // matched to the line's NrMetody; methods_ is the unrestricted one.
        scopeMethod_ = std::make_unique<Table>(connection_, QStringLiteral("METODYBADLAB"));
        scopeMethod_->setReadOnly(true);
        scopeMethod_->setMaster(scopeLines_.get(),
                                {{QStringLiteral("NumerRec"), QStringLiteral("NrMetody")}});
        scopeStaff_ = std::make_unique<Table>(connection_, QStringLiteral("PERSONELZLEC"));
        scopeStaff_->setIndexName(QStringLiteral("ZlecenieZakres"));
        scopeStaff_->setMaster(scopeLines_.get(),
                               {{QStringLiteral("NrZlecZakr"), QStringLiteral("NumerRec")}});
        scopeEquipment_ = std::make_unique<Table>(connection_, QStringLiteral("WYPZLEC"));
        scopeEquipment_->setIndexName(QStringLiteral("ZlecenieZakres"));
        scopeEquipment_->setMaster(scopeLines_.get(),
                                   {{QStringLiteral("NrZlecZakr"), QStringLiteral("NumerRec")}});
    }
    // Masters first, so each detail opens on its master's current record.
    clients_->open();
    orders_->open();
    scopeLines_->open();
    // scopeMethod_, scopeStaff_ and scopeEquipment_ are not opened here.
    methods_->open();
}

void DatabaseModule::closeSharedTables()
{
    // Details close before their masters, in reverse of the order they were built; tables never
    // built are skipped.
    for (Table* t : {scopeEquipment_.get(), scopeStaff_.get(), scopeMethod_.get(), methods_.get(),
                     scopeLines_.get(), orders_.get(), clients_.get()}) {
        if (t)
            t->close();
    }
}

void DatabaseModule::refreshSharedTables()
{
    const QString key = QStringLiteral("NumerRec");
    // The current order and scope line are remembered before the refresh, because refreshing can
    // move their cursors.
    const QVariant order = orders_->isOpen() ? orders_->value(key) : QVariant();
    const QVariant line = scopeLines_->isOpen() ? scopeLines_->value(key) : QVariant();
    methods_->refresh();
    clients_->refresh();
    // Each master is refreshed and located again before its detail refreshes, so the detail
    // follows the right master record.
    orders_->refresh();
    if (!order.isNull())
        orders_->locate(key, order);
    scopeLines_->refresh();
    if (!line.isNull())
        scopeLines_->locate(key, line);
}

} // namespace tvx::db
