#include "PrintLauncher.h"

#include "platform/system/SystemProcess.h"

namespace tvx::cli {

int launchPrintCommand(int argc, char** argv)
{
    // The print program's arguments: the same, "print" left out.
    return sys::runInPlace(kPrintProgram, argc, argv, 2);
}

} // namespace tvx::cli
