#pragma once

#include "PreparedReport.h"

#include <QString>
#include <QStringList>

namespace tvx::print {

/// The prepared pages as plain text, for tests and diagnostics. Each page
/// begins with the line "--- Strona n / N ---"; then come its items' texts in
/// reading order (top to bottom, then left to right), one item a line, a
/// wrapped text on one line with its lines joined by spaces, markup removed,
/// a picture as "[obraz]". Lines, boxes and empty texts are left out.
class TextDump {
public:
    static QString of(const PreparedReport& report);
    /// One page's item texts in reading order, without the separator line.
    static QStringList pageLines(const LaidOutPage& page);
    static QString separator(int pageNumber, int pageCount);
};

} // namespace tvx::print
