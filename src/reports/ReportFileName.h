#pragma once

#include <QString>

namespace tvx::reports {

/// `name` made usable as a file name: the characters \ / : * ? " < > | and
/// control characters become "_", surrounding blanks and dots are dropped,
/// and the result is kept to 120 characters; an empty result is
/// "Sprawozdanie". A client's short name can therefore never point the file
/// into another folder.
QString safeFileName(const QString& name);

/// Where a report of the client `clientShortName` is proposed: the report
/// folder of the settings (RAPORT/Katalog) or, when that is empty, the TEMP
/// folder of the Tervenix home; the file name is safeFileName() + ".rtf".
QString proposedReportPath(const QString& clientShortName);

/// `chosen` with ".rtf" appended when its name does not contain ".rtf".
QString withRtfExtension(const QString& chosen);

} // namespace tvx::reports
