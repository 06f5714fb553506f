#include "platform/rtf/PolishEscaper.h"

#include "platform/rtf/RtfEncoding.h"
#include "platform/rtf/RtfScanner.h"

#include <algorithm>
#include <array>

namespace tvx::rtf {

namespace {

struct PolishLetter {
    char16_t letter;
    const char* hex; // the cp1250 code
};

// In the order the letters are replaced.
constexpr std::array<PolishLetter, 18> polishLetters{{
    {u'ę', "ea"},
    {u'Ę', "ca"},
    {u'ó', "f3"},
    {u'Ó', "d3"},
    {u'ą', "b9"},
    {u'Ą', "a5"},
    {u'ś', "9c"},
    {u'Ś', "8c"},
    {u'ł', "b3"},
    {u'Ł', "a3"},
    {u'ż', "bf"},
    {u'Ż', "af"},
    {u'ź', "9f"},
    {u'Ź', "8f"},
    {u'ć', "e6"},
    {u'Ć', "c6"},
    {u'ń', "f1"},
    {u'Ń', "d1"},
}};

const char* hexOf(QChar c)
{
    for (const PolishLetter& p : polishLetters)
        if (p.letter == c.unicode())
            return p.hex;
    return nullptr;
}

QStringList memoLines(const QString& text)
{
    QString normal = text;
    normal.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    QStringList lines = normal.split(u'\n');
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

PolishEscaper::PolishEscaper(WordMode mode, const QString& phrase) : mode_(mode), phrase_(phrase)
{
    if (mode_ == WordMode::Advanced && !isUsablePhrase(phrase_)) {
        mode_ = WordMode::Newer;
        message_ =
            QStringLiteral("Fraza kodowania polskich liter \"%1\" nie daje poprawnego dokumentu RTF.\r"
                           "Polskie litery zostaną zapisane jak dla ustawienia \"Word wersje wyższe.\"")
                .arg(phrase_);
    }
}

PolishEscaper PolishEscaper::fromSettings()
{
    return PolishEscaper(settings().wordMode, settings().phrase);
}

bool PolishEscaper::isUsablePhrase(const QString& phrase)
{
    const QList<RtfToken> tokens = RtfScanner::tokenize(phrase);
    if (tokens.isEmpty() || tokens.last().kind != RtfToken::Kind::ControlWord)
        return false;
    // A delimiting blank or a parameter-less "\u" would leave the tail's blank visible or eat the letter.
    const RtfToken& last = tokens.last();
    if (phrase.at(last.pos + last.length - 1) == u' ' || last.name == u"u" || last.name == u"bin")
        return false;
    int depth = 0;
    for (const RtfToken& t : tokens) {
        if (t.kind == RtfToken::Kind::Invalid)
            return false;
        if (t.kind == RtfToken::Kind::GroupOpen)
            ++depth;
        else if (t.kind == RtfToken::Kind::GroupClose && --depth < 0)
            return false;
    }
    return depth == 1;
}

QString PolishEscaper::letter(QChar c) const
{
    const char* hex = hexOf(c);
    if (!hex)
        return QString(c);
    switch (mode_) {
    case WordMode::Newer:
        return QStringLiteral("{\\f16 \\'") + QLatin1String(hex) + u'}';
    case WordMode::Advanced:
        return phrase_ + QStringLiteral(" \\'") + QLatin1String(hex) + u'}';
    default:
        return QString(c);
    }
}

QString PolishEscaper::escapePolish(const QString& text) const
{
    if (mode_ != WordMode::Newer && mode_ != WordMode::Advanced)
        return text;
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        out.append(hexOf(c) ? letter(c) : QString(c));
    return out;
}

QString PolishEscaper::escapeText(const QString& text) const
{
    const auto plain = [](QChar c) {
        const char16_t u = c.unicode();
        return u >= 0x20 && u < 0x7F && u != u'\\' && u != u'{' && u != u'}';
    };
    // Most database texts need nothing: they are shared, not copied.
    if (std::all_of(text.begin(), text.end(), plain))
        return text;
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case u'\\':
        case u'{':
        case u'}':
            out.append(u'\\').append(c);
            continue;
        case u'\t':
            out.append(QLatin1String("\\tab "));
            continue;
        case u'\r':
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            [[fallthrough]];
        case u'\n':
            out.append(QLatin1String(" \\par "));
            continue;
        default:
            break;
        }
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            continue;
        if (hexOf(c))
            out.append(letter(c));
        else if (!RtfEncoding::isCp1250(c))
            out.append(RtfEncoding::unicodeEscape(c));
        else
            out.append(c);
    }
    return out;
}

QString PolishEscaper::memo(const QString& text) const
{
    if (text.isEmpty())
        return {};
    const bool markup = RtfScanner::isBalanced(text);
    QStringList lines = memoLines(text);
    for (QString& line : lines)
        line = markup ? escapePolish(line) : escapeText(line);
    return lines.join(QLatin1String(" \\par "));
}

} // namespace tvx::rtf
