#pragma once

#include <QByteArray>
#include <QString>

namespace tvx::import {

/// The DOS/Windows code pages Polish laboratory tables were written in.
/// Returns true when `codePage` (as a table header gives it: 1250, 852 ...)
/// is one this program can decode.
bool knownCodePage(int codePage);

/// Decodes the bytes of a text field written in `codePage`: 1250 (Windows
/// Polish), 852 (DOS Latin 2) or 437 / 0 (plain ASCII tables, decoded as
/// cp1250 so that nothing is lost). Trailing NUL bytes, the padding of a
/// fixed-width field, are dropped.
QString decodeText(const QByteArray& bytes, int codePage);

/// cp852, the DOS code page of Polish tables made under DOS or with the
/// engine's DOS language driver.
QString fromCp852(const QByteArray& bytes);

} // namespace tvx::import
