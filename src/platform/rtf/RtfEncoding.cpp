#include "platform/rtf/RtfEncoding.h"

#include "platform/system/Cp1250.h"

#include <array>
#include <cstring>

namespace tvx::rtf {

namespace {

// The cp1250 byte of each UTF-16 code unit from U+0080 on; 0 where the code
// page has none (below U+0080 the byte is the code unit itself).
const std::array<unsigned char, 0x10000>& upperBytes()
{
    static const std::array<unsigned char, 0x10000> table = [] {
        std::array<unsigned char, 0x10000> t{};
        QByteArray upper;
        for (int b = 0x80; b < 0x100; ++b)
            upper.append(char(b));
        const QString chars = fromCp1250(upper);
        for (qsizetype i = 0; i < chars.size(); ++i)
            t[chars.at(i).unicode()] = static_cast<unsigned char>(0x80 + i);
        return t;
    }();
    return table;
}

} // namespace

bool RtfEncoding::isCp1250(QChar c)
{
    return c.unicode() < 0x80 || upperBytes()[c.unicode()] != 0;
}

QString RtfEncoding::unicodeEscape(QChar c)
{
    return QStringLiteral("\\u%1?").arg(static_cast<qint16>(c.unicode()));
}

QString RtfEncoding::escapeOutsideCp1250(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && isCp1250(text.at(i)))
        ++i;
    if (i == text.size())
        return text;
    QString out = text.left(i);
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isCp1250(c))
            out.append(c);
        else
            out.append(unicodeEscape(c));
    }
    return out;
}

QByteArray RtfEncoding::encode(const QString& text)
{
    QByteArray out;
    appendEncoded(text, out);
    return out;
}

void RtfEncoding::appendEncoded(QStringView text, QByteArray& out)
{
    // One byte per code unit, written in place; an escape makes room for itself.
    qsizetype n = out.size();
    out.resize(n + text.size());
    char* to = out.data();
    const auto& upper = upperBytes();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            to[n++] = static_cast<char>(u);
        } else if (const unsigned char b = upper[u]) {
            to[n++] = static_cast<char>(b);
        } else {
            const QByteArray escape = unicodeEscape(c).toLatin1();
            out.resize(out.size() + escape.size());
            to = out.data();
            std::memcpy(to + n, escape.constData(), std::size_t(escape.size()));
            n += escape.size();
        }
    }
    out.truncate(n);
}

} // namespace tvx::rtf
