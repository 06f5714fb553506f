#include "Connection.h"

#include "ChangeLogSql.h"
#include "SqlErrors.h"
#include "SqliteFunctions.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QThread>
#include <QTimeZone>

namespace tvx::data {

Connection::Connection(QString name) : name_(std::move(name))
{
    context_.person = QString::fromUtf8(kSharedAccount);
    context_.computer = computerName();
    context_.operation = QString::fromUtf8(operations::kTyping);
}

Connection::~Connection()
{
    close();
}

void Connection::open(const QString& file, bool readOnly, bool createIfMissing, bool privateFile)
{
    close();
    const QFileInfo info(file);
    if (!info.exists() && (!createIfMissing || readOnly))
        throw DatabaseError(QStringLiteral("Nie znaleziono pliku bazy danych: %1").arg(file));
    if (info.exists() && !info.isFile())
        throw DatabaseError(
            QStringLiteral("%1 nie jest plikiem bazy danych (to katalog albo urządzenie). Wskaż "
                           "plik bazy danych programu Tervenix.")
                .arg(file));
    if (!info.exists() && !info.absoluteDir().exists())
        throw DatabaseError(QStringLiteral("Katalog bazy danych nie istnieje: %1").arg(info.absolutePath()));

    {
        QSqlDatabase db = addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(file);
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kLockWaitMs);
        if (readOnly)
            options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        db.setConnectOptions(options);
        if (!db.open()) {
            const DatabaseError err = toDatabaseError(db.lastError(), file);
            db = QSqlDatabase();
            removeDatabase();
            throw err;
        }
        registerPolishFunctions(db);
        registerChangeContext(db, &context_);
    }
    if (!readOnly && !privateFile) {
        try {
            takePresence(file);
        } catch (...) {
            close();
            throw;
        }
    }
    file_ = file;
    readOnly_ = readOnly;
    depth_ = 0;
    dialect_ = SqlDialect(Engine::Sqlite);
    try {
        exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
        if (!readOnly)
            exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
        // A file that is not a database fails here rather than at the first table.
        exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    } catch (const DatabaseError& e) {
        close();
        if (e.codes().contains(DatabaseError::NotADatabase))
            throw DatabaseError(
                QStringLiteral("Plik %1 nie jest bazą danych programu Tervenix albo jest "
                               "uszkodzony. Wskaż właściwy plik bazy danych albo przywróć bazę "
                               "z kopii archiwalnej.")
                    .arg(file),
                e.codes());
        throw;
    }
}

QString ServerLocation::describe() const
{
    if (!service.isEmpty())
        return QStringLiteral("service=%1").arg(service);
    QString s = database;
    if (!host.isEmpty())
        s += QLatin1Char('@') + host;
    if (port > 0)
        s += QLatin1Char(':') + QString::number(port);
    return s;
}

void Connection::openServer(const ServerLocation& where, bool readOnly)
{
    close();
    {
        QSqlDatabase db = addDatabase(QStringLiteral("QPSQL"));
        if (!db.isValid()) {
            db = QSqlDatabase();
            removeDatabase();
            throw DatabaseError(QStringLiteral("Brak sterownika PostgreSQL (QPSQL); zainstaluj pakiet "
                                               "libqt6sql6-psql."));
        }
        // The schema in the name tells this program's sessions of one
        // laboratory from another's (and from other programs).
        QString application = QStringLiteral("Tervenix");
        if (!where.schema.isEmpty())
            application = QString(application + QStringLiteral(":") + where.schema).left(63);
        QStringList options{QStringLiteral("connect_timeout=10"), QStringLiteral("application_name=") + application};
        if (!where.service.isEmpty())
            options << QStringLiteral("service=%1").arg(where.service);
        db.setConnectOptions(options.join(QLatin1Char(';')));
        db.setDatabaseName(where.database);
        db.setHostName(where.host);
        if (where.port > 0)
            db.setPort(where.port);
        db.setUserName(where.user);
        if (!db.open()) {
            const DatabaseError err = toDatabaseError(db.lastError(), where.describe());
            db = QSqlDatabase();
            removeDatabase();
            throw err;
        }
    }
    file_ = where.describe();
    readOnly_ = readOnly;
    depth_ = 0;
    dialect_ = SqlDialect(Engine::Postgres);
    try {
        if (!where.schema.isEmpty())
            exec(QStringLiteral("SET search_path TO %1").arg(quoted(where.schema)));
        exec(QStringLiteral("SET lock_timeout = %1").arg(kLockWaitMs));
        exec(QStringLiteral("SET client_min_messages = warning"));
        // The change log's times in this computer's local time, as on SQLite.
        const QByteArray zone = QTimeZone::systemTimeZoneId();
        if (!zone.isEmpty()) {
            try {
                exec(QStringLiteral("SELECT set_config('TimeZone', ?, false)"), {QString::fromLatin1(zone)});
            } catch (const DatabaseError&) {
                // A zone the server does not know: its own zone stays.
            }
        }
        if (readOnly)
            exec(QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY"));
        else
            exec(dialect_.collationSetupSql());
        applyChangeContext();
    } catch (...) {
        close();
        throw;
    }
}

QString Connection::lockFileOf(const QString& file)
{
    return file + QStringLiteral(".uzytkownicy");
}

void Connection::takePresence(const QString& file)
{
    // Best effort: where the lock file cannot be made (a read-only folder)
    // the database still opens, without the guard.
    const auto taken = presence_.acquireShared(lockFileOf(file));
    if (taken == sys::SharedFileLock::Result::Busy)
        throw DatabaseError(
            QStringLiteral("Baza danych %1 jest właśnie przywracana, naprawiana albo pakowana na "
                           "innym komputerze. Spróbuj ponownie za chwilę.")
                .arg(file));
}

bool Connection::tryExclusiveUse()
{
    if (dialect_.isPostgres()) {
        // A session whose program has just closed its connection is still
        // listed until its server process ends, a moment later: only one
        // still there after a second is another computer's.
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            QSqlQuery q = exec(
                QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() "
                               "AND application_name = current_setting('application_name') "
                               "AND pid <> pg_backend_pid()"));
            if (q.next() && q.value(0).toLongLong() == 0)
                return true;
            if (waited.elapsed() >= 1000)
                return false;
            QThread::msleep(50);
        }
    }
    return presence_.tryExclusive();
}

void Connection::endExclusiveUse()
{
    presence_.backToShared();
}

void Connection::close()
{
    // Kept statements go first: a connection is removed only when no query uses it.
    kept_.clear();
    keptWrites_.clear();
    presence_.release();
    if (qtName_.isEmpty())
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(qtName_, false);
        if (db.isOpen())
            db.close();
    }
    removeDatabase();
    file_.clear();
    depth_ = 0;
}

QSqlDatabase Connection::addDatabase(const QString& driver)
{
    // Two connections of one name (two tools' default, say) each get their
    // own Qt connection: adding under a taken name would drop the other's.
    QString unique = name_;
    for (int n = 2; QSqlDatabase::contains(unique); ++n)
        unique = name_ + QStringLiteral("#%1").arg(n);
    qtName_ = unique;
    return QSqlDatabase::addDatabase(driver, qtName_);
}

void Connection::removeDatabase()
{
    if (qtName_.isEmpty())
        return;
    QSqlDatabase::removeDatabase(qtName_);
    qtName_.clear();
}

bool Connection::isOpen() const
{
    return !qtName_.isEmpty() && QSqlDatabase::database(qtName_, false).isOpen();
}

QSqlDatabase Connection::database() const
{
    return QSqlDatabase::database(qtName_, false);
}

const Schema& Connection::schema() const
{
    static const Schema empty;
    return schema_ ? *schema_ : empty;
}

const TableDef& Connection::tableDef(const QString& table) const
{
    const TableDef* def = schema().table(table);
    if (!def)
        throw DatabaseError(QStringLiteral("Table '%1' is not declared").arg(table));
    return *def;
}

bool Connection::streamsRows() const
{
    // A forward-only query on PostgreSQL streams its rows one by one over the
    // connection, and any other statement run before the last row was read
    // silently drops the rest ("Query results lost"). Fetched whole, a result
    // never depends on what runs after it, so a loop over rows may run other
    // statements. SQLite reads from its file either way.
    return !dialect_.isPostgres();
}

QSqlQuery Connection::prepare(const QString& sql) const
{
    if (!isOpen())
        throw DatabaseError(QStringLiteral("Database is not open"));
    QSqlQuery q(database());
    q.setForwardOnly(streamsRows());
    if (!q.prepare(sql))
        throw toDatabaseError(q.lastError(), sql);
    return q;
}

Connection::KeptStatement&
Connection::kept(const QString& key, const std::function<std::pair<QString, QStringList>()>& make) const
{
    if (const auto found = kept_.constFind(key); found != kept_.cend())
        return **found;
    auto [sql, names] = make();
    auto statement = std::make_shared<KeptStatement>(KeptStatement{prepare(sql), std::move(names)});
    kept_.insert(key, statement);
    return *statement;
}

void Connection::exec(QSqlQuery& query) const
{
    if (!query.exec())
        throw toDatabaseError(query.lastError());
}

QSqlQuery Connection::exec(const QString& sql, const QVariantList& params) const
{
    if (params.isEmpty()) {
        // Run directly: PostgreSQL cannot prepare commands such as SET or BEGIN.
        if (!isOpen())
            throw DatabaseError(QStringLiteral("Database is not open"));
        QSqlQuery q(database());
        q.setForwardOnly(streamsRows());
        if (!q.exec(sql))
            throw toDatabaseError(q.lastError(), sql);
        return q;
    }
    QSqlQuery q = prepare(sql);
    for (const QVariant& p : params) {
        // Booleans are stored as 0/1; PostgreSQL will not put TRUE into an integer column.
        if (p.typeId() == QMetaType::Bool)
            q.addBindValue(QVariant(p.toBool() ? 1 : 0));
        else
            q.addBindValue(p);
    }
    exec(q);
    return q;
}

QSqlQuery& Connection::execKept(const QString& sql, const QVariantList& params) const
{
    if (dialect_.isPostgres()) {
        // The server plans such a write quickly; kept statements gained
        // nothing there and made the logged posts slower.
        keptWrites_.clear();
        return *keptWrites_.insert(sql, exec(sql, params));
    }
    constexpr qsizetype kMostKeptWrites = 64;
    auto found = keptWrites_.find(sql);
    if (found == keptWrites_.end()) {
        if (keptWrites_.size() >= kMostKeptWrites)
            keptWrites_.clear();
        found = keptWrites_.insert(sql, prepare(sql));
    }
    QSqlQuery& q = *found;
    for (qsizetype i = 0; i < params.size(); ++i) {
        const QVariant& p = params[i];
        // Booleans are stored as 0/1; PostgreSQL will not put TRUE into an integer column.
        q.bindValue(int(i), p.typeId() == QMetaType::Bool ? QVariant(p.toBool() ? 1 : 0) : p);
    }
    exec(q);
    return q;
}

QVariant Connection::insert(const QString& sql, const QVariantList& params) const
{
    if (dialect_.isPostgres()) {
        QSqlQuery q = exec(dialect_.insertReturningRowId(sql), params);
        return q.next() ? q.value(0) : QVariant();
    }
    return exec(sql, params).lastInsertId();
}

bool Connection::tryLockRecord(const QString& table, const QVariant& rowId) const
{
    const QString sql = dialect_.tryLockRecordSql();
    if (sql.isEmpty())
        return true;
    QSqlQuery q = exec(sql, {SqlDialect::tableLockKey(table), rowId.toInt()});
    return q.next() && q.value(0).toBool();
}

void Connection::unlockRecord(const QString& table, const QVariant& rowId) const
{
    const QString sql = dialect_.unlockRecordSql();
    if (sql.isEmpty() || !isOpen())
        return;
    exec(sql, {SqlDialect::tableLockKey(table), rowId.toInt()});
}

qint64 Connection::keyCounter(const QString& table, const QString& column) const
{
    QSqlQuery q = exec(dialect_.keyCounterSql(), dialect_.keyCounterParameters(table, column));
    return q.next() ? q.value(0).toLongLong() : 0;
}

void Connection::setKeyCounter(const QString& table, const QString& column, qint64 value) const
{
    const QStringList statements = dialect_.setKeyCounterSql();
    for (int i = 0; i < statements.size(); ++i)
        exec(statements[i], dialect_.setKeyCounterParameters(i, table, column, value));
}

void Connection::begin()
{
    if (depth_ == 0)
        exec(readOnly_ ? QStringLiteral("BEGIN") : dialect_.beginWriteSql());
    else
        exec(QStringLiteral("SAVEPOINT sp%1").arg(depth_));
    ++depth_;
}

void Connection::commit()
{
    if (depth_ <= 0)
        return;
    --depth_;
    if (depth_ == 0)
        exec(QStringLiteral("COMMIT"));
    else
        exec(QStringLiteral("RELEASE sp%1").arg(depth_));
}

void Connection::rollback()
{
    if (depth_ <= 0)
        return;
    --depth_;
    if (depth_ == 0) {
        exec(QStringLiteral("ROLLBACK"));
        // A rolled-back transaction takes back the settings it made on the server.
        applyChangeContext();
    } else {
        exec(QStringLiteral("ROLLBACK TO sp%1").arg(depth_));
        exec(QStringLiteral("RELEASE sp%1").arg(depth_));
    }
}

void Connection::setChangePerson(const QString& person, const QString& computer)
{
    context_.person = person;
    context_.computer = computer;
    applyChangeContext();
}

void Connection::applyChangeContext()
{
    if (!dialect_.isPostgres() || !isOpen())
        return;
    exec(changeContextSql(dialect_), {context_.person, context_.computer, context_.operation,
                                      context_.recording ? QStringLiteral("1") : QStringLiteral("0")});
}

QString Connection::serverUser() const
{
    if (!dialect_.isPostgres() || !isOpen())
        return {};
    QSqlQuery q = exec(QStringLiteral("SELECT session_user"));
    return q.next() ? q.value(0).toString() : QString();
}

Transaction::~Transaction()
{
    if (!done_) {
        try {
            c_.rollback();
        } catch (...) {
            // Nothing more can be done in a destructor; the connection's own
            // rollback on close discards the open transaction.
        }
    }
}

void Transaction::commit()
{
    c_.commit();
    done_ = true;
}

} // namespace tvx::data
