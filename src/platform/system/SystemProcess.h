#pragma once

namespace tvx::sys {

/// Runs the program `name`, from the folder of the running one, with the
/// running program's arguments from `argv[firstArgument]` on, in its place:
/// on Linux this process becomes it (exec); on Windows, which has no such
/// call, it runs as a waited-for child with the same standard streams, and
/// its exit status is returned to end with. Returns 1, with the reason on
/// standard error, when it cannot be started.
int runInPlace(const char* name, int argc, char** argv, int firstArgument);

} // namespace tvx::sys
