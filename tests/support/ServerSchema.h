#pragma once

#include "platform/data/Connection.h"

#include <QByteArray>

namespace tvx::test {

/// The variable that names the tests' PostgreSQL server, e.g.
/// "host=/tmp/tervenix-pg.x;port=54329;user=tervenix;database=tervenix_test".
/// tools/test.sh (and tools/bench.sh) start a private server and set it.
inline constexpr auto kTestServerVariable = "TERVENIX_TEST_PG";

/// True when the variable names a server.
bool testServerConfigured();

/// A schema of its own on the test server, so that tests running at the same
/// time never see each other's tables; dropped with everything in it when
/// destroyed. Throws std::runtime_error with a clear message when the server
/// is named but cannot be reached.
class ServerSchema {
public:
    ServerSchema();
    ~ServerSchema();
    ServerSchema(const ServerSchema&) = delete;
    ServerSchema& operator=(const ServerSchema&) = delete;

    /// The location a Connection opens, with this schema.
    const data::ServerLocation& location() const { return location_; }
    /// The same as the lines of an alias in Tervenix-engine.ini.
    QByteArray aliasIni() const;

private:
    data::ServerLocation location_;
};

} // namespace tvx::test
