#pragma once

#include <QStringList>

namespace tvx::cli {

/// `report [--home DIR] (--order NUMBER | --scope ID) --out FILE.rtf`:
/// assembles the test report exactly as the builder form does, with the
/// settings of that database. Returns the exit status.
int runReportCommand(const QStringList& args);

extern const char* const kReportHelp;

} // namespace tvx::cli
