#pragma once

#include "EngineConfig.h"
#include "DatabaseCopy.h"
#include "PositionTables.h"
#include "platform/data/Connection.h"
#include "platform/data/Schema.h"
#include "platform/data/Table.h"

#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

namespace tvx {
class Interaction;
struct AppSettings;
} // namespace tvx

namespace tvx::db {

/// The file that holds all tables in a data directory.
inline constexpr auto kDatabaseFileName = "Tervenix.sqlite";

/// The program's database module: the single connection "Tervenix", the
/// shared datasets every form works on (so the current client, order and
/// scope line are the same everywhere), the deletion cascades and record
/// guards, and the connection policy (local directory, network directory or
/// the alias QuTervenix, with the fall-back from network to local).
///
/// Subsystems declare their tables, cascades and position tables on it
/// before the first connect.
class DatabaseModule {
public:
    /// `connectionName` is "Tervenix" in the program; tools that keep two
    /// databases open at once give each its own.
    explicit DatabaseModule(const QString& connectionName = QStringLiteral("Tervenix"));
    ~DatabaseModule();
    DatabaseModule(const DatabaseModule&) = delete;
    DatabaseModule& operator=(const DatabaseModule&) = delete;

    data::Connection& connection() { return connection_; }
    /// Every link between the program's tables, as (master table, the link
    /// to its details): the deletion cascades' and each domain's positions.
    QList<std::pair<QString, data::CascadeLink>> links() const;
    data::Schema& schema() { return *schema_; }
    PositionTables& positionTables() { return positions_; }

    /// Connects at start as the settings say and opens the shared tables,
    /// then moves to the last client. A failing network location falls back
    /// to the local data directory with its message; a failing local one
    /// throws DatabaseError for the application's error reporter.
    void connectAtStart(const AppSettings& settings, Interaction& ui);

    /// The connection test of the options dialog. `network` and `directory`
    /// are the dialog's current choice. Shows the outcome through `ui`. When
    /// the network test fails the module reconnects locally and returns
    /// false; the caller then switches the dialog to "Lokalna". The
    /// in-memory directory is updated; the configuration file is not written.
    bool testConnection(bool network, const QString& directory, bool useAlias, Interaction& ui);

    /// The directory of the database really in use (empty when reached through the alias).
    const QString& databaseDirectory() const { return databaseDirectory_; }

    /// The four tables that stay open: clients, their orders, the current
    /// order's scope lines, and every method.
    data::Table& clients() { return *clients_; }
    data::Table& orders() { return *orders_; }
    data::Table& scopeLines() { return *scopeLines_; }
    data::Table& methods() { return *methods_; }
    /// Reads the clients, orders, scope lines and methods again, with what
    /// other computers stored meanwhile, staying on the current client,
    /// order and scope line where they still exist.
    void refreshSharedTables();
    /// Details of the current scope line, opened by the forms that show them.
    data::Table& scopeMethod() { return *scopeMethod_; }
    data::Table& scopeStaff() { return *scopeStaff_; }
    data::Table& scopeEquipment() { return *scopeEquipment_; }

    /// A step that adds rows to a fresh database (after the core sample
    /// rows, in the same transaction), e.g. a domain's sample positions with
    /// their computed results. Register before the first connect.
    using FreshDatabaseStep = std::function<void(data::Connection&)>;
    void addFreshDatabaseStep(FreshDatabaseStep step) { freshSteps_.push_back(std::move(step)); }
    /// A step that fills a read-only reference table the program delivers
    /// when it is empty; runs on every connect that may write, after the
    /// schema is brought up to date (so older databases receive the rows too).
    void addReferenceRowsStep(FreshDatabaseStep step) { referenceSteps_.push_back(std::move(step)); }

    /// Opens the local data directory, creating it and a fresh database when
    /// missing. Used at start and by tools that work on the local database.
    void connectLocal();

    /// Opens the database the settings name (directory or alias, no
    /// fall-back) for reading only, for tools that must not change it. A
    /// database of another schema version is refused: it must first be
    /// opened by the program, which upgrades it.
    /// A database with a journal left by a crash is read from a private copy
    /// rolled back to its last complete state (readsRolledBackCopy).
    void connectReadOnly(const AppSettings& settings);
    /// Opens the database the settings name (no fall-back) as the target of
    /// a copy or an import (`purpose` words the refusal): a missing local file is created, the tables are created or
    /// brought up to this schema, and no row is added (no settings record,
    /// no sample data). A database that already holds rows is refused
    /// untouched, with DatabaseError. Returns true when it created the
    /// database file (which a failed copy should then remove).
    bool connectEmptyTarget(const AppSettings& settings, EmptyTargetFor purpose = EmptyTargetFor::Copy);
    /// After a copy or an import into the target of connectEmptyTarget was
    /// refused: closes it and removes what connectEmptyTarget made (the
    /// database file, its lock file, the data folder), so the home is left
    /// as it was. A database that was there before is never removed.
    void discardCreatedTarget();

    /// Opens the database the settings name for a tool that maintains that
    /// very database: read-write, no fall-back to the local data, and a
    /// missing database is not created. Throws DatabaseError.
    void connectConfigured(const AppSettings& settings);

    /// Writes a copy of the database in use into `folder` (see
    /// archiveDatabase) and records today as the last archive date
    /// (`ArchiwizujData`) and folder. Returns the archive's path; throws
    /// DatabaseError only when the copy was not made. The copy stands even
    /// when the date cannot be recorded (the settings record in edit on
    /// another computer, a database that cannot be written): then
    /// `dateNotRecorded` receives the Polish notice saying so.
    QString archive(const QString& folder, const std::function<void(int percent)>& progress = {},
                    QString* dateNotRecorded = nullptr);
    /// The folder of the last archive (`ArchiwizujKatalog`), offered by the
    /// archive and restore dialogs; `archive` records it.
    QString archiveFolder();
    /// Replaces the database in use with an archive (see restoreDatabase):
    /// the shared tables are closed meanwhile and opened again on the restored
    /// data. On failure the database in use is as it was.
    void restore(const QString& archiveFile, const std::function<void(int percent)>& progress = {});
    /// Checks the database and rebuilds its indexes; returns what the check found.
    QStringList repair(const std::function<void(int percent)>& progress = {});
    /// Compacts the database; returns the bytes it took before and after.
    std::pair<qint64, qint64> pack(const std::function<void(int percent)>& progress = {});
    /// The message of restore, repair and pack when another computer has the
    /// database open; nothing is done then and the program goes on working.
    static constexpr auto kNotExclusive = "Problem z otwarciem bazy danych w trybie wyłączności. Upewnij się czy "
                                          "inny użytkownik w sieci nie korzysta z bazy danych.";

    /// True when connectReadOnly found a leftover journal and reads a copy.
    bool readsRolledBackCopy() const { return readingCopy_ != nullptr; }

private:
    void connectDirectory(const QString& directory, bool createIfMissing);
    void connectAlias();
    void openFile(const QString& file, bool createIfMissing);
    void openOurFile(const QString& file, bool createIfMissing);
    void prepareDatabase();
    AliasDefinition alias() const;
    void openSharedTables();
    void closeSharedTables();
    void checkSettingsRecord();
    /// Runs `work` with the database to itself and the shared tables closed,
    /// then opens them again (on the last client when `toLastClient`).
    void maintain(const std::function<void()>& work, bool toLastClient);

    std::shared_ptr<data::Schema> schema_;
    PositionTables positions_;
    data::Connection connection_;
    QString databaseDirectory_;
    std::unique_ptr<data::Table> clients_, orders_, scopeLines_, methods_;
    std::unique_ptr<data::Table> scopeMethod_, scopeStaff_, scopeEquipment_;
    std::vector<FreshDatabaseStep> freshSteps_;
    std::vector<FreshDatabaseStep> referenceSteps_;
    std::unique_ptr<QTemporaryDir> readingCopy_;
    QString createdFile_;   ///< the database file connectEmptyTarget made, if it made one
    QString createdFolder_; ///< the data folder it made, if it made one
};

} // namespace tvx::db
