#include "PolishText.h"

namespace tvx::data::polish {

namespace {

// Primary weight of a lower-case character in Polish order. Letters with
// diacritics sort right after their base letter; everything else keeps its
// code point order, placed after the Latin alphabet's block.
int weight(QChar c)
{
    static const QString alphabet = QStringLiteral("aąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż");
    const QChar low = c.toLower();
    const int i = alphabet.indexOf(low);
    if (i >= 0)
        return 1000 + i;
    return low.unicode() < 'a' ? low.unicode() : low.unicode() + 2000;
}

bool likeAt(const QString& t, int ti, const QString& p, int pi, QChar esc)
{
    while (pi < p.size()) {
        const QChar pc = p[pi];
        if (!esc.isNull() && pc == esc && pi + 1 < p.size()) {
            if (ti >= t.size() || t[ti].toLower() != p[pi + 1].toLower())
                return false;
            ++ti;
            pi += 2;
            continue;
        }
        if (pc == u'%') {
            while (pi < p.size() && p[pi] == u'%')
                ++pi;
            if (pi == p.size())
                return true;
            for (int k = ti; k <= t.size(); ++k)
                if (likeAt(t, k, p, pi, esc))
                    return true;
            return false;
        }
        if (ti >= t.size())
            return false;
        if (pc != u'_' && t[ti].toLower() != pc.toLower())
            return false;
        ++ti;
        ++pi;
    }
    return ti == t.size();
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
    return likeAt(text, 0, pattern, 0, escape);
}

int compare(const QString& a, const QString& b)
{
    const int n = std::min(a.size(), b.size());
    for (int i = 0; i < n; ++i) {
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
