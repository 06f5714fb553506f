#include "platform/rtf/RtfEncoding.h"

#include "platform/system/Cp1250.h"

#include <bitset>

namespace tvx::rtf {

namespace {

// Which UTF-16 code units cp1250 holds: ASCII and the 128 upper-half characters.
const std::bitset<0x10000>& cp1250Set()
{
    static const std::bitset<0x10000> set = [] {
        std::bitset<0x10000> s;
        for (std::size_t b = 0; b < 0x80; ++b)
            s.set(b);
        QByteArray upper;
        for (int b = 0x80; b < 0x100; ++b)
            upper.append(char(b));
        for (const QChar c : fromCp1250(upper))
            s.set(c.unicode());
        return s;
    }();
    return set;
}

} // namespace

bool RtfEncoding::isCp1250(QChar c)
{
    return c.unicode() < 0x80 || cp1250Set().test(c.unicode());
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
    return toCp1250(escapeOutsideCp1250(text));
}

} // namespace tvx::rtf
