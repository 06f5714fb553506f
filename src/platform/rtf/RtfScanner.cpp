#include "platform/rtf/RtfScanner.h"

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

// Reads a control word at text[i] == '\\' followed by a letter; its letters
// are in `name`, and kept in the token only when `keepName`.
RtfToken controlWord(QStringView text, qsizetype i, QStringView& name, bool keepName)
{
    RtfToken t{RtfToken::Kind::ControlWord, i, 0, {}, {}};
    qsizetype j = i + 1;
    while (j < text.size() && isAsciiLetter(text[j]))
        ++j;
    name = text.mid(i + 1, j - i - 1);
    if (keepName)
        t.name = name.toString();
    qsizetype digits = j;
    if (digits < text.size() && text[digits] == u'-')
        ++digits;
    qsizetype end = digits;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    if (end > digits) {
        t.parameter = text.mid(j, end - j).toInt();
        j = end;
    }
    if (j < text.size() && text[j] == u' ')
        ++j;
    t.length = j - i;
    return t;
}

// Extends a "\uN" token by its fallback: one plain character or one "\'xx".
void takeUnicodeFallback(QStringView text, RtfToken& t)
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

RtfToken escape(QStringView text, qsizetype i, bool keepName)
{
    if (i + 1 >= text.size())
        return {RtfToken::Kind::Invalid, i, 1, {}, {}};
    const QChar c = text[i + 1];
    if (isAsciiLetter(c)) {
        QStringView name;
        RtfToken t = controlWord(text, i, name, keepName);
        if (name == u"u" && t.parameter)
            takeUnicodeFallback(text, t);
        else if (name == u"bin" && t.parameter && *t.parameter > 0)
            t.length = qMin(text.size() - i, t.length + *t.parameter);
        return t;
    }
    if (c == u'\'') {
        if (i + 3 < text.size() && isHex(text[i + 2]) && isHex(text[i + 3]))
            return {RtfToken::Kind::HexEscape, i, 4, {}, {}};
        return {RtfToken::Kind::Invalid, i, qMin<qsizetype>(2, text.size() - i), {}, {}};
    }
    // A backslash before "\r\n" is one \par; keep the pair together.
    if (c == u'\r' && i + 2 < text.size() && text[i + 2] == u'\n')
        return {RtfToken::Kind::ControlSymbol, i, 3, {}, {}};
    return {RtfToken::Kind::ControlSymbol, i, 2, {}, {}};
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

// Calls `visit` with each token in order; stops early when it returns false.
// The whole-document checks scan this way, token by token, without keeping a
// list of a multi-megabyte report's tokens.
template <typename Visit>
void scan(QStringView text, Visit&& visit, bool keepNames = false)
{
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        RtfToken t;
        if (c == u'{')
            t = {RtfToken::Kind::GroupOpen, i, 1, {}, {}};
        else if (c == u'}')
            t = {RtfToken::Kind::GroupClose, i, 1, {}, {}};
        else if (c == u'\\')
            t = escape(text, i, keepNames);
        else {
            qsizetype j = i + 1;
            while (j < text.size() && !isSpecial(text[j]))
                ++j;
            t = {RtfToken::Kind::Text, i, j - i, {}, {}};
        }
        if (!visit(t))
            return;
        i += t.length;
    }
}

QList<RtfToken> RtfScanner::tokenize(QStringView text)
{
    QList<RtfToken> tokens;
    scan(
        text,
        [&tokens](const RtfToken& t) {
            tokens.append(t);
            return true;
        },
        true);
    return tokens;
}

std::optional<RtfGroupSpan> RtfScanner::enclosingGroup(QStringView text, qsizetype pos, qsizetype length)
{
    QList<qsizetype> open;
    int depth = 0;
    std::optional<RtfGroupSpan> found;
    scan(text, [&](const RtfToken& t) {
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
    scan(text, [&](const RtfToken& t) {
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
    const auto fail = [&](const QString& what, qsizetype pos) {
        return RtfCheck{false, QStringLiteral("%1 (wiersz %2).").arg(what).arg(lineOf(text, pos))};
    };
    int depth = 0;
    bool closed = false;
    std::optional<RtfCheck> failure;
    scan(text, [&](const RtfToken& t) {
        const bool blank =
            t.kind == RtfToken::Kind::Text && t.length > 0 && text.mid(t.pos, t.length).trimmed().isEmpty();
        if (closed && !blank)
            failure = fail(QStringLiteral("Tekst za końcem dokumentu RTF"), t.pos);
        else if (t.kind == RtfToken::Kind::Invalid)
            failure = fail(QStringLiteral("Niedokończony znak sterujący RTF"), t.pos);
        else if (t.kind == RtfToken::Kind::GroupOpen)
            ++depth;
        else if (t.kind == RtfToken::Kind::GroupClose) {
            if (--depth < 0)
                failure = fail(QStringLiteral("Nadmiarowy znak \"}\" w dokumencie RTF"), t.pos);
            closed = depth == 0;
        } else if (depth == 0 && !blank)
            failure = fail(QStringLiteral("Tekst przed początkiem dokumentu RTF"), t.pos);
        return !failure;
    });
    if (failure)
        return *failure;
    if (depth > 0)
        return {false, QStringLiteral("Dokument RTF nie zamyka %1 grup (brak znaku \"}\").").arg(depth)};
    if (!closed)
        return {false, QStringLiteral("Dokument RTF jest pusty.")};
    return {};
}

} // namespace tvx::rtf
