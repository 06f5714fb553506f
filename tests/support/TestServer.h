#pragma once

#include "platform/data/Connection.h"
#include "platform/data/SqlDialect.h"

#include <gtest/gtest.h>

#include <QString>

namespace tvx::test {

/// The variable that names the tests' PostgreSQL server, e.g.
/// "host=/tmp/tervenix-pg.x;port=54329;user=tervenix;database=tervenix_test".
/// tools/test.sh starts a private server and sets it.
inline constexpr auto kTestServerVariable = "TERVENIX_TEST_PG";

/// The engines a parametrised test runs on.
inline const auto kBothEngines = ::testing::Values(data::Engine::Sqlite, data::Engine::Postgres);
/// "Sqlite" / "Postgres", for the names of parametrised tests.
std::string engineName(const ::testing::TestParamInfo<data::Engine>& info);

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

/// For a PostgreSQL-parametrised test: skips it (with the reason shown) when
/// no server is named, so a developer can run the SQLite half alone; tools/test.sh
/// always names one, and then an unreachable server fails the test.
#define TVX_REQUIRE_ENGINE(engine)                                                                          \
    do {                                                                                                    \
        if ((engine) == ::tvx::data::Engine::Postgres && !::tvx::test::testServerConfigured())             \
            GTEST_SKIP() << "Brak serwera PostgreSQL dla testów: zmienna TERVENIX_TEST_PG nie jest "        \
                            "ustawiona (tools/test.sh ją ustawia).";                                      \
    } while (false)

} // namespace tvx::test
