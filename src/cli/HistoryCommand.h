#pragma once

#include <QStringList>

namespace tvx::cli {

/// `history [--home DIR] (--table T --key N [--details] | [--from D] [--to D] [--person P])
/// [--format json|csv] [--out FILE]`: the changes of one record, or of a
/// period, from the change log, newest first. Returns the exit status.
int runHistoryCommand(const QStringList& args);

extern const char* const kHistoryHelp;

} // namespace tvx::cli
