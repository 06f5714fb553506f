#pragma once

#include "ServerSchema.h"
#include "platform/data/SqlDialect.h"

#include <gtest/gtest.h>

#include <QString>

namespace tvx::test {

/// The engines a parametrised test runs on.
inline const auto kBothEngines = ::testing::Values(data::Engine::Sqlite, data::Engine::Postgres);
/// "Sqlite" / "Postgres", for the names of parametrised tests.
std::string engineName(const ::testing::TestParamInfo<data::Engine>& info);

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
