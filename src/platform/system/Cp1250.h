#pragma once

#include <QByteArray>
#include <QString>

namespace tvx {

/// Windows-1250, the code page of Polish Windows documents. Qt 6.4 has no
/// converter for it, and both old Tervenix.INI files and RTF output need it.

/// Encodes `text` as cp1250. A character the code page cannot hold (including
/// a whole surrogate pair) becomes one '?', so the byte count stays predictable.
QByteArray toCp1250(const QString& text);

/// Decodes cp1250 bytes. The five codes the code page leaves unassigned
/// (0x81, 0x83, 0x88, 0x90, 0x98) map to the same-numbered control characters,
/// as Windows does, so every byte sequence survives a round trip.
QString fromCp1250(const QByteArray& bytes);

} // namespace tvx
