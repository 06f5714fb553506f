#include "PolishText.h"

#include <QList>

namespace tvx::data::polish {

namespace {

// Primary weight of a lower-case character in Polish order. Letters with
// diacritics sort right after their base letter; everything else keeps its
// code point order, placed after the Latin alphabet's block.
int weight(QChar c)
{
    static const QString alphabet = QStringLiteral("aąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż");
    const QChar low = c.toLower();
    const int i = int(alphabet.indexOf(low));
    if (i >= 0)
        return 1000 + i;
    return low.unicode() < 'a' ? low.unicode() : low.unicode() + 2000;
}

// One element of a LIKE pattern after escapes are resolved.
struct PatternItem {
    enum Kind { Char, AnyOne, AnyRun } kind;
    QChar c;
};

QList<PatternItem> parsePattern(const QString& p, QChar esc)
{
    QList<PatternItem> items;
    items.reserve(p.size());
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QChar pc = p[i];
        if (!esc.isNull() && pc == esc && i + 1 < p.size())
            items.append({PatternItem::Char, p[++i]});
        else if (pc == u'%') {
            if (items.isEmpty() || items.last().kind != PatternItem::AnyRun)
                items.append({PatternItem::AnyRun, QChar()});
        } else if (pc == u'_')
            items.append({PatternItem::AnyOne, QChar()});
        else
            items.append({PatternItem::Char, pc});
    }
    return items;
}

// Matches with at most one resumption point: the last '%' seen. Each '%'
// that is passed commits everything before it, since the pieces between two
// '%' have a fixed length and their leftmost match is always the best one.
// The work is therefore bounded by text length times pattern length, never
// exponential in the number of '%'.
bool matchItems(const QString& t, const QList<PatternItem>& p)
{
    qsizetype ti = 0, pi = 0;
    qsizetype resumePattern = -1, resumeText = 0;
    while (ti < t.size()) {
        if (pi < p.size() && p[pi].kind == PatternItem::AnyRun) {
            resumePattern = ++pi;
            resumeText = ti;
            continue;
        }
        if (pi < p.size() && (p[pi].kind == PatternItem::AnyOne || p[pi].c == t[ti])) {
            ++pi;
            ++ti;
            continue;
        }
        if (resumePattern < 0)
            return false;
        pi = resumePattern;
        ti = ++resumeText;
    }
    while (pi < p.size() && p[pi].kind == PatternItem::AnyRun)
        ++pi;
    return pi == p.size();
}

} // namespace

QString upper(const QString& s)
{
    return s.toUpper();
}
QString lower(const QString& s)
{
    return s.toLower();
}

bool equalsIgnoringCase(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool containsIgnoringCase(const QString& haystack, const QString& needle)
{
    return haystack.contains(needle, Qt::CaseInsensitive);
}

bool like(const QString& text, const QString& pattern, QChar escape)
{
    // Case is folded once, up front, so the match compares plain characters.
    const QString foldedEscape = escape.isNull() ? QString() : lower(QString(escape));
    const QChar esc = foldedEscape.size() == 1 ? foldedEscape[0] : escape;
    return matchItems(lower(text), parsePattern(lower(pattern), esc));
}

int compare(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int wa = weight(a[i]);
        const int wb = weight(b[i]);
        if (wa != wb)
            return wa < wb ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    // Same letters: upper case first, as dictionaries list proper names.
    for (int i = 0; i < n; ++i)
        if (a[i] != b[i])
            return a[i].isUpper() ? -1 : 1;
    return 0;
}

} // namespace tvx::data::polish
