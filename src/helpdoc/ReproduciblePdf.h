#pragma once

#include <QByteArray>

namespace tvx::helpdoc {

/// Makes a PDF written by Qt the same bytes for the same content, as two
/// builds must ship one help document alike (a home used by both would
/// otherwise take each one's copy in turn): the creation and modification
/// dates Qt writes from the clock become one fixed date, and the document's
/// identity (its ID and XMP uuids, random) one derived from `content`. Each
/// keeps its length, so the file's offsets stay valid.
QByteArray reproduciblePdf(const QByteArray& pdf, const QByteArray& content);

} // namespace tvx::helpdoc
