#pragma once

#include "PreparedReport.h"

#include <QImage>
#include <QList>
#include <QString>

class QPrinter;

namespace tvx::print {

/// Sends prepared pages to a printer or a PDF file, or draws one as an image.
class PrintOutput {
public:
    /// The page numbers (1-based) a print of `firstPage`..`lastPage` covers:
    /// 0 and 0 mean all pages; a range is clamped to the pages there are; an
    /// empty list when the range holds no page.
    static QList<int> pageNumbers(int pageCount, int firstPage = 0, int lastPage = 0);

    /// Prints the pages `firstPage`..`lastPage` (0, 0 = all) on `printer`, on
    /// the report's paper and orientation. When the printer does not make copies
    /// itself, its copy count is honoured by printing the range that many times,
    /// collated. False when there is nothing to print or the printer refused.
    static bool print(const PreparedReport& report, QPrinter& printer, int firstPage = 0, int lastPage = 0);

    /// Writes every page into a PDF file at `path` (A4, the report's
    /// orientation, its title as the document title). False with the Polish
    /// reason in `error` when the file cannot be written; a file already at
    /// `path` then stays as it was.
    static bool savePdf(const PreparedReport& report, const QString& path, QString* error = nullptr);

    /// Page `index` (0-based) drawn on white at `dpi`.
    static QImage pageImage(const PreparedReport& report, int index, double dpi);
};

} // namespace tvx::print
