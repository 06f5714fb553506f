#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <stdexcept>

namespace tvx::data {

/// A failure of the data layer. It carries the engine error codes the
/// application reacts to and a message in the engine's own style ("Field
/// 'Adres' must have a value", "... cannot be modified"), which the
/// application's error reporter matches and then shows to the user.
class DatabaseError : public std::runtime_error {
public:
    /// Codes the error reporter translates; others may appear as well.
    enum Code {
        KeyViolation = 9729,      ///< a unique index would hold a value twice
        RequiredMissing = 11950,  ///< a not-null constraint with its own message failed
        ConstraintFailed = 11972, ///< a field constraint failed
        NewerSchema = 20001,      ///< the database was made by a newer version of the program
        RecordLocked = 20002,     ///< another computer is editing the record
        RecordChanged = 20003,    ///< another computer changed the record since it was read
        RecordDeleted = 20004,    ///< another computer deleted the record
        MasterMissing = 20005,    ///< the master of a new record no longer exists
        Busy = 20006,             ///< another computer held the database longer than a write waits
        Conflict = 20007,         ///< two computers changed the same records at once; one gave way
        DiskFull = 20008,         ///< no space left for the database
        NotADatabase = 20009,     ///< the file is no database, or a damaged one
        Refused = 20010,         ///< a rule of the database itself refused the change (its message says which)
    };

    explicit DatabaseError(const QString& message, QList<int> codes = {});

    const QString& message() const { return message_; }
    /// The engine errors carried, in order; empty for a plain database error.
    const QList<int>& codes() const { return codes_; }
    bool isEngineError() const { return !codes_.isEmpty(); }

private:
    QString message_;
    QList<int> codes_;
};

/// The refusal of a change to a record that another computer holds in edit:
/// "Rekord jest edytowany przez innego użytkownika (tabela T, rekord N)...".
DatabaseError recordLockedError(const QString& table, const QVariant& rowId);

/// Typed text that is not a valid value of its field (a number with two
/// commas, a date that does not exist). Not a database error: nothing was
/// written, and the user only needs to correct the text.
class FormatError : public std::runtime_error {
public:
    explicit FormatError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message)
    {
    }
    const QString& message() const { return message_; }

private:
    QString message_;
};

} // namespace tvx::data
