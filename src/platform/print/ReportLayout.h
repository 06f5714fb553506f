#pragma once

#include "PreparedReport.h"
#include "Report.h"

namespace tvx::print {

/// Turns a report into pages. Bands are placed one under another in the
/// content area; a band that does not fit above the page footers starts a new
/// page (a band taller than a whole page is placed on a page of its own and
/// runs over). Every page gets the page headers at its top and the page
/// footers at its bottom; page numbers "n / N" are filled in once the page
/// count is known. The data rows are walked from first to eof and a dataset is
/// put back on its record afterwards, also when a band's function throws.
/// Every text that does not fit its box is listed in the result's `overflows`.
class ReportLayout {
public:
    static PreparedReport prepare(Report& report);
};

} // namespace tvx::print
