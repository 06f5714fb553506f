#pragma once

namespace tvx::cli {

/// The program that runs `print`, beside the command line's own.
inline constexpr const char* kPrintProgram = "tervenix-cli-print";

/// Hands `tervenix-cli print ...` over to the print program beside this one,
/// in this process on Linux, as a waited-for child on Windows (same standard
/// streams, same exit status). Returns only
/// when it cannot be started: 1, with the reason on standard error.
int launchPrintCommand(int argc, char** argv);

} // namespace tvx::cli
