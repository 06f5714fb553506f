#pragma once

#include <QString>

namespace tvx::helpdoc {

/// Lays out `markdown` (CommonMark with GitHub tables) on A4 pages (2 cm text
/// margins of the document plus a few millimetres of page margin) in DejaVu
/// Sans, each first-level heading after the first on a new page, numbers the
/// pages and writes the PDF to `path` under a temporary name renamed when
/// whole. The first heading becomes the document's title. Returns false with a
/// message when the file cannot be written.
bool writeMarkdownPdf(const QString& markdown, const QString& path, QString* error);

} // namespace tvx::helpdoc
