#pragma once

#include <QString>

namespace tvx::data {

class Connection;

/// Who changes the data through a connection, from which computer and by
/// which operation: what the change log writes beside each change.
struct ChangeContext {
    QString person;
    QString computer;
    QString operation;
    /// False while a whole database is copied with its own log (nothing is logged then).
    bool recording = true;
};

/// The operations the change log names.
namespace operations {
inline constexpr auto kTyping = "wpisanie";
inline constexpr auto kCalculate = "Oblicz";
inline constexpr auto kPaste = "wklejenie";
inline constexpr auto kCopy = "kopiowanie";
inline constexpr auto kImport = "import";
inline constexpr auto kRestore = "przywrócenie";
} // namespace operations

/// The person of a laboratory that keeps no personal accounts.
inline constexpr auto kSharedAccount = "wspólne konto";

/// The name of this computer, as the change log records it.
QString computerName();

/// Names the operation of every change the connection makes while it lives
/// (the previous one comes back afterwards). An empty operation changes nothing.
class ChangeOperation {
public:
    ChangeOperation(Connection& connection, const QString& operation);
    ~ChangeOperation();
    ChangeOperation(const ChangeOperation&) = delete;
    ChangeOperation& operator=(const ChangeOperation&) = delete;

private:
    Connection& connection_;
    QString previous_;
    bool active_ = false;
};

/// While it lives, the connection's changes are not logged: for the copy of
/// a whole database, whose log is copied with it and which records the copy
/// itself as one entry.
class ChangeLogPause {
public:
    explicit ChangeLogPause(Connection& connection);
    ~ChangeLogPause();
    ChangeLogPause(const ChangeLogPause&) = delete;
    ChangeLogPause& operator=(const ChangeLogPause&) = delete;

private:
    Connection& connection_;
    bool previous_ = true;
};

} // namespace tvx::data
