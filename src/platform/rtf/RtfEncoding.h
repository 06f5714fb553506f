#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace tvx::rtf {

/// The bytes of a test report: Windows-1250, the code page the documents
/// declare (\ansicpg1250). A character the code page cannot hold is written as
/// the RTF Unicode escape "\uN?" (N the signed 16-bit code unit, '?' the
/// fallback for old readers), so no character turns silently into '?'.
class RtfEncoding {
public:
    /// True when cp1250 has a byte for `c`.
    static bool isCp1250(QChar c);

    /// "\uN?" for one UTF-16 code unit; a character beyond U+FFFF takes two,
    /// one per surrogate, as word processors write it.
    static QString unicodeEscape(QChar c);

    /// `text` with every character outside cp1250 replaced by its escape.
    static QString escapeOutsideCp1250(const QString& text);

    /// The cp1250 bytes of `text`, characters outside the code page escaped.
    static QByteArray encode(const QString& text);
    /// Appends the bytes encode() gives for `text` to `out`.
    static void appendEncoded(QStringView text, QByteArray& out);
};

} // namespace tvx::rtf
