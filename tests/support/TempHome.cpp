#include "TempHome.h"

namespace tvx::test {

TempHome::TempHome()
    : previous_(qgetenv("TERVENIX_HOME")), hadPrevious_(qEnvironmentVariableIsSet("TERVENIX_HOME"))
{
    qputenv("TERVENIX_HOME", dir_.path().toUtf8());
}

TempHome::~TempHome()
{
    if (hadPrevious_)
        qputenv("TERVENIX_HOME", previous_);
    else
        qunsetenv("TERVENIX_HOME");
}

} // namespace tvx::test
