#include "platform/rtf/RtfScanner.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace tvx::rtf {

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isHex(QChar c)
{
    return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool isSpecial(QChar c)
{
    return c == u'{' || c == u'}' || c == u'\\';
}

// The number of "-?[0-9]+", 0 when it does not fit an int (as QString::toInt);
// read by hand because a report holds millions of control words.
int parameterValue(QStringView digits)
{
    const bool negative = digits.front() == u'-';
    qint64 value = 0;
    for (const QChar c : digits.mid(negative ? 1 : 0)) {
        value = value * 10 + (c.unicode() - u'0');
        if (value > qint64(std::numeric_limits<int>::max()) + 1)
            return 0;
    }
    if (negative)
        value = -value;
    return value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max() ? 0 : int(value);
}

// A token without its name and parameter: what the checks need, cheap to
// pass around for the millions of tokens of a large report.
struct Lexeme {
    RtfToken::Kind kind;
    qsizetype pos;
    qsizetype length;
};

// The parts of a control word at text[i] == '\\' followed by a letter.
struct ControlWordParts {
    QStringView name;
    QStringView parameter; ///< "-?[0-9]+", empty when none
    qsizetype end;         ///< after the delimiting blank, if any
};

ControlWordParts controlWord(QStringView text, qsizetype i)
{
    qsizetype j = i + 1;
    while (j < text.size() && isAsciiLetter(text[j]))
        ++j;
    ControlWordParts w{text.mid(i + 1, j - i - 1), {}, 0};
    qsizetype digits = j;
    if (digits < text.size() && text[digits] == u'-')
        ++digits;
    qsizetype end = digits;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    if (end > digits) {
        w.parameter = text.mid(j, end - j);
        j = end;
    }
    if (j < text.size() && text[j] == u' ')
        ++j;
    w.end = j;
    return w;
}

// Extends a "\uN" token by its fallback: one plain character or one "\'xx".
void takeUnicodeFallback(QStringView text, Lexeme& t)
{
    t.kind = RtfToken::Kind::Unicode;
    const qsizetype next = t.pos + t.length;
    if (next >= text.size())
        return;
    if (text[next] == u'\\') {
        if (next + 3 < text.size() && text[next + 1] == u'\'' && isHex(text[next + 2]) &&
            isHex(text[next + 3]))
            t.length += 4;
        return;
    }
    if (!isSpecial(text[next]) && text[next] != u'\r' && text[next] != u'\n')
        t.length += 1;
}

Lexeme escape(QStringView text, qsizetype i)
{
    if (i + 1 >= text.size())
        return {RtfToken::Kind::Invalid, i, 1};
    const QChar c = text[i + 1];
    if (isAsciiLetter(c)) {
        const ControlWordParts w = controlWord(text, i);
        Lexeme t{RtfToken::Kind::ControlWord, i, w.end - i};
        if (w.parameter.isEmpty() || w.name.size() > 3)
            return t;
        if (w.name == u"u")
            takeUnicodeFallback(text, t);
        else if (w.name == u"bin")
            if (const int n = parameterValue(w.parameter); n > 0)
                t.length = qMin(text.size() - i, t.length + n);
        return t;
    }
    if (c == u'\'') {
        if (i + 3 < text.size() && isHex(text[i + 2]) && isHex(text[i + 3]))
            return {RtfToken::Kind::HexEscape, i, 4};
        return {RtfToken::Kind::Invalid, i, qMin<qsizetype>(2, text.size() - i)};
    }
    // A backslash before "\r\n" is one \par; keep the pair together.
    if (c == u'\r' && i + 2 < text.size() && text[i + 2] == u'\n')
        return {RtfToken::Kind::ControlSymbol, i, 3};
    return {RtfToken::Kind::ControlSymbol, i, 2};
}

int lineOf(QStringView text, qsizetype pos)
{
    int line = 1;
    for (qsizetype i = 0; i < pos && i < text.size(); ++i)
        if (text[i] == u'\n')
            ++line;
    return line;
}

} // namespace

// The token that starts at text[i].
Lexeme lexemeAt(QStringView text, qsizetype i)
{
    const QChar c = text[i];
    if (c == u'{')
        return {RtfToken::Kind::GroupOpen, i, 1};
    if (c == u'}')
        return {RtfToken::Kind::GroupClose, i, 1};
    if (c == u'\\')
        return escape(text, i);
    qsizetype j = i + 1;
    while (j < text.size() && !isSpecial(text[j]))
        ++j;
    return {RtfToken::Kind::Text, i, j - i};
}

// '{', '}' and '\\' among the ASCII characters.
constexpr auto isSpecialAscii = [] {
    std::array<bool, 0x80> t{};
    t[u'{'] = t[u'}'] = t[u'\\'] = true;
    return t;
}();

// The first of p[i, end) that is '{', '}' or '\\'; `end` when none. Eight
// characters at a time where the processor allows: a large report is
// checked whole before it is saved.
[[gnu::always_inline]] inline qsizetype nextSpecial(const char16_t* p, qsizetype i, qsizetype end)
{
#ifdef __SSE2__
    const __m128i open = _mm_set1_epi16(u'{');
    const __m128i close = _mm_set1_epi16(u'}');
    const __m128i backslash = _mm_set1_epi16(u'\\');
    for (; i + 8 <= end; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(v, open), _mm_cmpeq_epi16(v, close)),
                                         _mm_cmpeq_epi16(v, backslash));
        if (const int mask = _mm_movemask_epi8(hit))
            return i + std::countr_zero(unsigned(mask)) / 2;
    }
#endif
    while (i < end && !(p[i] < 0x80 && isSpecialAscii[p[i]]))
        ++i;
    return i;
}

bool startsBin(QStringView text, qsizetype i)
{
    return text.mid(i + 1, 3) == u"bin" && (i + 4 >= text.size() || !isAsciiLetter(text[i + 4]));
}

// Calls `visit` with each token in order; stops early when it returns false.
// The checks scan this way, token by token, without keeping a list of a
// multi-megabyte report's tokens.
template <typename Visit>
void scan(QStringView text, Visit&& visit)
{
    for (qsizetype i = 0; i < text.size();) {
        const Lexeme t = lexemeAt(text, i);
        if (!visit(t))
            return;
        i += t.length;
    }
}

QList<RtfToken> RtfScanner::tokenize(QStringView text)
{
    QList<RtfToken> tokens;
    scan(text, [&](const Lexeme& l) {
        RtfToken t{l.kind, l.pos, l.length, {}, {}};
        if (l.kind == RtfToken::Kind::ControlWord || l.kind == RtfToken::Kind::Unicode) {
            const ControlWordParts w = controlWord(text, l.pos);
            t.name = w.name.toString();
            if (!w.parameter.isEmpty())
                t.parameter = parameterValue(w.parameter);
        }
        tokens.append(t);
        return true;
    });
    return tokens;
}

std::optional<RtfGroupSpan> RtfScanner::enclosingGroup(QStringView text, qsizetype pos, qsizetype length)
{
    QList<qsizetype> open;
    int depth = 0;
    std::optional<RtfGroupSpan> found;
    scan(text, [&](const Lexeme& t) {
        // Braces are one character each, so each lies wholly before or after the range.
        if (t.pos < pos) {
            if (t.kind == RtfToken::Kind::GroupOpen)
                open.append(t.pos);
            else if (t.kind == RtfToken::Kind::GroupClose && !open.isEmpty())
                open.removeLast();
            return true;
        }
        if (open.isEmpty())
            return false;
        if (t.pos < pos + length)
            return true;
        if (t.kind == RtfToken::Kind::GroupOpen)
            ++depth;
        else if (t.kind == RtfToken::Kind::GroupClose && depth-- == 0) {
            found = RtfGroupSpan{open.last(), t.pos};
            return false;
        }
        return true;
    });
    return found;
}

bool RtfScanner::isBalanced(QStringView text)
{
    int depth = 0;
    bool wellFormed = true;
    scan(text, [&](const Lexeme& t) {
        if (t.kind == RtfToken::Kind::Invalid)
            wellFormed = false;
        else if (t.kind == RtfToken::Kind::GroupOpen)
            ++depth;
        else if (t.kind == RtfToken::Kind::GroupClose && --depth < 0)
            wellFormed = false;
        return wellFormed;
    });
    return wellFormed && depth == 0;
}

RtfCheck RtfScanner::checkDocument(QStringView text)
{
    return RtfDocumentCheck().finish(text);
}

qsizetype RtfDocumentCheck::feed(QStringView text)
{
    return check(text, false);
}

RtfCheck RtfDocumentCheck::finish(QStringView text)
{
    check(text, true);
    if (failure_)
        return *failure_;
    if (depth_ > 0)
        return {false, QStringLiteral("Dokument RTF nie zamyka %1 grup (brak znaku \"}\").").arg(depth_)};
    if (!closed_)
        return {false, QStringLiteral("Dokument RTF jest pusty.")};
    return {};
}

namespace {

// A token is read to at most four characters past its end ("\u321" looks for
// a fallback "\'xx"), so one ending five or more before the end of a piece is
// the token the whole document has there.
constexpr qsizetype kLookahead = 5;

bool isWhole(qsizetype tokenEnd, qsizetype size, bool last)
{
    return last || tokenEnd + kLookahead <= size;
}

} // namespace

void RtfDocumentCheck::fail(QStringView text, const QString& what, qsizetype pos)
{
    failure_ = RtfCheck{false, QStringLiteral("%1 (wiersz %2).").arg(what).arg(line_ + lineOf(text, pos) - 1)};
}

qsizetype RtfDocumentCheck::check(QStringView text, bool last)
{
    if (failure_)
        return text.size();
    const qsizetype end = last ? text.size() : text.size() - kLookahead;
    qsizetype i = 0;
    while (i < end && !failure_) {
        if (depth_ > 0) {
            i = readGroupBody(text, i, end, last);
            if (i < end && depth_ > 0 && !failure_)
                break; // a token that the next piece completes
            continue;
        }
        const Lexeme t = lexemeAt(text, i);
        if (!isWhole(t.pos + t.length, text.size(), last))
            break;
        const auto blank = [&] {
            return t.kind == RtfToken::Kind::Text && text.mid(t.pos, t.length).trimmed().isEmpty();
        };
        if (closed_ && !blank())
            fail(text, QStringLiteral("Tekst za końcem dokumentu RTF"), t.pos);
        else if (t.kind == RtfToken::Kind::Invalid)
            fail(text, QStringLiteral("Niedokończony znak sterujący RTF"), t.pos);
        else if (t.kind == RtfToken::Kind::GroupOpen)
            ++depth_;
        else if (t.kind == RtfToken::Kind::GroupClose) {
            if (--depth_ < 0)
                fail(text, QStringLiteral("Nadmiarowy znak \"}\" w dokumencie RTF"), t.pos);
            closed_ = depth_ == 0;
        } else if (!blank())
            fail(text, QStringLiteral("Tekst przed początkiem dokumentu RTF"), t.pos);
        i += t.length;
    }
    if (failure_)
        return text.size();
    line_ += std::count(text.begin(), text.begin() + i, u'\n');
    return i;
}

qsizetype RtfDocumentCheck::readGroupBody(QStringView text, qsizetype i, qsizetype end, bool last)
{
    // Inside the document's group only braces and broken escapes matter, so
    // it is read from one special character to the next: a control word's
    // letters and digits are plain characters here. Only "\bin" takes raw
    // data that may hold braces.
    const char16_t* p = text.utf16();
    int depth = depth_; // kept in a register over the long loop
    while (i < end && depth > 0) {
        i = nextSpecial(p, i, end);
        if (i >= end)
            break;
        if (p[i] == u'{') {
            ++depth;
            ++i;
        } else if (p[i] == u'}') {
            --depth;
            ++i;
        } else if (i + 1 < text.size() && isAsciiLetter(p[i + 1]) && !(p[i + 1] == u'b' && startsBin(text, i))) {
            i += 2;
        } else {
            const Lexeme t = escape(text, i);
            if (!isWhole(t.pos + t.length, text.size(), last))
                break;
            if (t.kind == RtfToken::Kind::Invalid) {
                fail(text, QStringLiteral("Niedokończony znak sterujący RTF"), t.pos);
                break;
            }
            i += t.length;
        }
    }
    depth_ = depth;
    closed_ = depth == 0;
    return i;
}

} // namespace tvx::rtf
