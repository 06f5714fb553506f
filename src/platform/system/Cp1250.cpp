#include "platform/system/Cp1250.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tvx {

namespace {

// Unicode code points of the bytes 0x80..0xFF; the lower half equals ASCII.
constexpr std::array<char16_t, 128> upperHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, // 0x98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, // 0xA0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, // 0xA8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // 0xB0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, // 0xB8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, // 0xC0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, // 0xC8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, // 0xD0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, // 0xD8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, // 0xE0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, // 0xE8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, // 0xF0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, // 0xF8
};

using Entry = std::pair<char16_t, char>;

// The inverse of upperHalf, sorted by code point for binary search.
const std::array<Entry, 128>& encodeTable()
{
    static const std::array<Entry, 128> table = [] {
        std::array<Entry, 128> t{};
        for (std::size_t i = 0; i < upperHalf.size(); ++i)
            t[i] = {upperHalf[i], static_cast<char>(0x80 + i)};
        std::sort(t.begin(), t.end());
        return t;
    }();
    return table;
}

char encode(char16_t c)
{
    if (c < 0x80)
        return static_cast<char>(c);
    const auto& table = encodeTable();
    const auto it = std::lower_bound(table.begin(), table.end(), Entry{c, 0},
                                     [](const Entry& a, const Entry& b) { return a.first < b.first; });
    return (it != table.end() && it->first == c) ? it->second : '?';
}

} // namespace

QByteArray toCp1250(const QString& text)
{
    // One byte per code unit at most: written in place, trimmed at the end
    // (a report of several megabytes passes through here).
    QByteArray out(text.size(), Qt::Uninitialized);
    char* to = out.data();
    qsizetype n = 0;
    const char16_t* from = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = from[i];
        if (c < 0x80) {
            to[n++] = static_cast<char>(c);
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(from[i + 1])) {
            to[n++] = '?';
            ++i;
            continue;
        }
        to[n++] = encode(c);
    }
    out.truncate(n);
    return out;
}

QString fromCp1250(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        out.append(QChar(u < 0x80 ? char16_t(u) : upperHalf[u - 0x80]));
    }
    return out;
}

} // namespace tvx
