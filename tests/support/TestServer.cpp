#include "TestServer.h"

namespace tvx::test {

std::string engineName(const ::testing::TestParamInfo<data::Engine>& info)
{
    return info.param == data::Engine::Postgres ? "Postgres" : "Sqlite";
}

} // namespace tvx::test
