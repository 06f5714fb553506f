#pragma once

#include <QString>

namespace tvx::cli {

/// `print [--home DIR] protocol|cards --scope ID --pdf FILE.pdf`: lays out
/// the scope line's measurement protocol or cards as the positions list's
/// "Drukuj" does and saves them as PDF. Returns the exit status.
int runPrintCommand(const QStringList& args);

extern const char* const kPrintHelp;

} // namespace tvx::cli
