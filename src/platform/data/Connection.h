#pragma once

#include "CascadeRegistry.h"
#include "ChangeContext.h"
#include "RecordGuards.h"
#include "Schema.h"
#include "SqlDialect.h"
#include "platform/system/SharedFileLock.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <QHash>

#include <functional>
#include <memory>
#include <utility>

namespace tvx::data {

/// A PostgreSQL database as the alias names it. The password is never ours
/// to keep: libpq finds it in the user's ~/.pgpass or a service file.
struct ServerLocation {
    QString host;     ///< host name, address, or the folder of a unix socket; empty = libpq's default
    int port = 0;     ///< 0 = libpq's default
    QString database; ///< the database name
    QString user;     ///< empty = libpq's default (the login name)
    QString schema;   ///< empty = the user's default schema; else tables live in this schema
    QString service;  ///< a libpq service name (pg_service.conf), instead of the fields above

    /// How the location is shown in messages: "baza@host:port".
    QString describe() const;
};

/// One named connection to one database, set up as the program needs it.
/// SQLite: one file, links kept in code (foreign keys off), a rollback
/// journal that leaves a single file, a busy timeout for a file shared over
/// the network, and the Polish-aware text functions. PostgreSQL: a server
/// database with the collation POLISH and a lock timeout. It also carries
/// the declared schema, the deletion cascades and the record guards, so they
/// apply to every table opened on it whichever form deletes or posts.
class Connection {
public:
    explicit Connection(QString name = QStringLiteral("Tervenix"));
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Opens `file`. A missing file is created only when `createIfMissing`;
    /// otherwise, and on any other failure, throws DatabaseError.
    /// `privateFile`: a file no other computer opens (a copy being written),
    /// which needs no lock file beside it for tryExclusiveUse.
    void open(const QString& file, bool readOnly = false, bool createIfMissing = true, bool privateFile = false);
    /// The lock file that connections which may write keep beside the SQLite database `file`.
    static QString lockFileOf(const QString& file);
    /// Connects to a PostgreSQL database; throws DatabaseError when the
    /// server cannot be reached or refuses the user.
    void openServer(const ServerLocation& where, bool readOnly = false);
    /// Closes this connection; a connection that is not open does nothing,
    /// whatever other connection of the same name is open.
    void close();
    bool isOpen() const;
    bool isReadOnly() const { return readOnly_; }
    /// The database file (SQLite) or the server location's description (PostgreSQL).
    QString filePath() const { return file_; }
    const QString& name() const { return name_; }
    QSqlDatabase database() const;
    /// The SQL that differs between the engines, for the engine of this connection.
    const SqlDialect& dialect() const { return dialect_; }

    /// The declared tables; a Table opened on this connection takes its definition from here.
    void setSchema(std::shared_ptr<const Schema> schema)
    {
        kept_.clear();
        keptWrites_.clear();
        schema_ = std::move(schema);
    }
    const Schema& schema() const;
    /// The definition of a declared table; throws DatabaseError for an unknown one.
    const TableDef& tableDef(const QString& table) const;

    CascadeRegistry& cascades() { return cascades_; }
    const CascadeRegistry& cascades() const { return cascades_; }
    RecordGuards& guards() { return guards_; }
    const RecordGuards& guards() const { return guards_; }

    /// A prepared statement; throws DatabaseError when the SQL is refused.
    /// Its rows never depend on other statements run on this connection
    /// while they are read (on PostgreSQL a result is fetched whole).
    QSqlQuery prepare(const QString& sql) const;
    /// Executes a prepared statement with its bound values; throws DatabaseError.
    void exec(QSqlQuery& query) const;
    /// Prepares, binds `params` in order and executes.
    QSqlQuery exec(const QString& sql, const QVariantList& params = {}) const;
    /// A statement kept prepared for SQL run again and again, with the names
    /// of what it reads or binds.
    struct KeptStatement {
        QSqlQuery query;
        QStringList names;
    };
    /// The statement kept under `key`: made by `make` (its SQL and names) and
    /// prepared on the first use, then reused until the connection closes or
    /// takes another schema. Every use binds all its values; a SELECT's rows
    /// are read to the end or finish()ed before the next use. Throws
    /// DatabaseError when the SQL is refused.
    KeptStatement& kept(const QString& key, const std::function<std::pair<QString, QStringList>()>& make) const;
    /// Like exec(sql, params) for a write run again and again (a record's
    /// post): on SQLite the statement stays prepared for the next run of the
    /// same SQL, which then skips compiling it and the triggers of its table.
    /// A few dozen such statements are kept at most.
    QSqlQuery& execKept(const QString& sql, const QVariantList& params) const;

    /// Executes an INSERT and gives the new row's identity (its
    /// auto-increment key where the table has one).
    QVariant insert(const QString& sql, const QVariantList& params = {}) const;

    /// The highest number the auto-increment `column` of `table` has handed
    /// out, deleted rows included; 0 when it never handed one out.
    qint64 keyCounter(const QString& table, const QString& column) const;
    /// Makes `value` the highest number handed out: the next new row gets value + 1.
    void setKeyCounter(const QString& table, const QString& column, qint64 value) const;

    /// How long a statement waits for another computer's lock before it fails.
    static constexpr int kLockWaitMs = 10000;

    /// Takes the lock of one record for this connection; false when another
    /// connection holds it. Always true on SQLite, whose posts are guarded by
    /// the row versions alone.
    bool tryLockRecord(const QString& table, const QVariant& rowId) const;
    void unlockRecord(const QString& table, const QVariant& rowId) const;

    /// Work that needs the database to itself (restore, repair, pack): true
    /// when no other computer, nor another connection of this one, has it
    /// open, and then none can open it until endExclusiveUse. SQLite: every
    /// connection that may write holds a shared lock on a file beside the
    /// database while open, which this turns into an exclusive one.
    /// PostgreSQL: no other session of this program on the same database and
    /// schema (one just closed is given up to a second to leave).
    bool tryExclusiveUse();
    void endExclusiveUse();

    /// Who changes the data through this connection, as the change log
    /// records it: "wspólne konto" on this computer, typing, until told otherwise.
    const ChangeContext& changeContext() const { return context_; }
    void setChangePerson(const QString& person, const QString& computer = computerName());
    /// The server's own name of the connection's user on PostgreSQL; empty on SQLite.
    QString serverUser() const;

    /// Nested transactions: the outermost is a real one, inner ones are savepoints.
    void begin();
    void commit();
    void rollback();
    int transactionDepth() const { return depth_; }

private:
    friend class ChangeOperation;
    friend class ChangeLogPause;
    void takePresence(const QString& file);
    bool streamsRows() const;

    /// Registers a new Qt connection for `driver` under a name no other live
    /// connection uses: `name_` itself when it is free.
    QSqlDatabase addDatabase(const QString& driver);
    void removeDatabase();
    /// Hands the change context to the server (PostgreSQL keeps it in the session).
    void applyChangeContext();

    QString name_;
    QString qtName_; ///< the Qt connection this one registered; empty while closed
    QString file_;
    sys::SharedFileLock presence_; ///< the lock file beside a SQLite database, held shared while open
    bool readOnly_ = false;
    int depth_ = 0;
    SqlDialect dialect_;
    std::shared_ptr<const Schema> schema_;
    CascadeRegistry cascades_;
    RecordGuards guards_;
    mutable QHash<QString, std::shared_ptr<KeptStatement>> kept_;
    mutable QHash<QString, QSqlQuery> keptWrites_;
    ChangeContext context_;
};

/// Runs a unit of work atomically: commits on `commit()`, rolls back when
/// destroyed without it (an exception leaves the database as it was).
class Transaction {
public:
    explicit Transaction(Connection& c) : c_(c) { c_.begin(); }
    ~Transaction();
    void commit();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Connection& c_;
    bool done_ = false;
};

} // namespace tvx::data
