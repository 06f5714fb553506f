/*
 * Scope guards that change one part of a connection's change context while they live:
 * ChangeOperation changes the operation name and ChangeLogPause the recording flag. Each writes
 * Connection::context_ and pushes it with applyChangeContext (which sends it only to a PostgreSQL
 * session). On failure it restores the old value and rethrows, and the destructor restores it
 * later. Guards nest and must end in reverse order, as block scope gives.
 */
#include "ChangeContext.h"

#include "Connection.h"

#include <QSysInfo>

namespace tvx::data {

QString computerName()
{
    const QString name = QSysInfo::machineHostName();
    // An empty host name falls back to a fixed name, so the log's computer column never gets an
    // empty value from here.
    return name.isEmpty() ? QStringLiteral("nieznany komputer") : name;
}

ChangeOperation::ChangeOperation(Connection& connection, const QString& operation) : connection_(connection)
{
    // active_ stays false here, so the destructor leaves an unchanged operation alone.
    if (operation.isEmpty() || operation == connection.context_.operation)
        return;
    previous_ = connection.context_.operation;
    connection.context_.operation = operation;
    try {
        connection.applyChangeContext();
    } catch (...) {
        connection.context_.operation = previous_;
        throw;
    }
    active_ = true;
}

ChangeOperation::~ChangeOperation()
{
    if (!active_)
        return;
    connection_.context_.operation = previous_;
    try {
        connection_.applyChangeContext();
    } catch (...) {
        // A connection that broke meanwhile takes its session settings with it.
    }
}

ChangeLogPause::ChangeLogPause(Connection& connection) : connection_(connection)
{
    previous_ = connection.context_.recording;
    connection.context_.recording = false;
    try {
        connection.applyChangeContext();
    } catch (...) {
        connection.context_.recording = previous_;
        throw;
    }
}

ChangeLogPause::~ChangeLogPause()
{
    connection_.context_.recording = previous_;
    try {
        connection_.applyChangeContext();
    } catch (...) {
        // As above.
    }
}

} // namespace tvx::data
