#pragma once

#include <QByteArray>
#include <QString>

namespace tvx::import {

/// The DOS/Windows code pages Polish laboratory tables were written in.
/// Returns true when `codePage` (as a table header gives it: 1250, 852 ...)
/// is one this program can decode.
bool knownCodePage(int codePage);

/// Decodes the bytes of a text field written in `codePage`: 1250 (Windows
/// Polish), 852 (DOS Latin 2), 850 (DOS Latin 1) or 437 (the IBM PC code
/// page); any other is taken for 1250, so check knownCodePage first. A table
/// that names no code page (0) is not known: its texts cannot be read
/// without guessing. Trailing NUL bytes, the padding of a fixed-width field,
/// are dropped.
QString decodeText(const QByteArray& bytes, int codePage);

/// cp852, the DOS code page of Polish tables made under DOS or with the
/// engine's DOS language driver.
QString fromCp852(const QByteArray& bytes);

} // namespace tvx::import
