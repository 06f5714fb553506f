#include "RichText.h"

#include "TextMetrics.h"

#include <algorithm>

namespace tvx::print {

namespace {

constexpr double kScriptScale = 0.7;

struct Tag {
    QString name;
    bool closing = false;
};

// Reads a tag starting at markup[pos] == '<'; nullopt-like empty name when it is
// not one of ours.
Tag readTag(const QString& markup, qsizetype pos, qsizetype& end)
{
    end = markup.indexOf(QLatin1Char('>'), pos);
    if (end < 0)
        return {};
    QString body = markup.mid(pos + 1, end - pos - 1).trimmed().toLower();
    Tag tag;
    if (body.startsWith(QLatin1Char('/'))) {
        tag.closing = true;
        body = body.mid(1).trimmed();
    }
    if (body.endsWith(QLatin1Char('/')))
        body.chop(1);
    static const QStringList known = {QStringLiteral("sub"), QStringLiteral("sup"), QStringLiteral("b"),
                                      QStringLiteral("i"), QStringLiteral("br")};
    if (known.contains(body))
        tag.name = body;
    return tag;
}

} // namespace

QList<RichText::Line> RichText::parse(const QString& markup)
{
    QList<Line> lines(1);
    int bold = 0, italic = 0, sub = 0, sup = 0;
    QString text;
    auto flush = [&] {
        if (text.isEmpty())
            return;
        Run run;
        run.text = text;
        run.bold = bold > 0;
        run.italic = italic > 0;
        run.shift = sup > 0 ? Shift::Super : sub > 0 ? Shift::Sub : Shift::None;
        lines.last() << run;
        text.clear();
    };
    auto adjust = [](int& depth, bool closing) { depth = closing ? std::max(0, depth - 1) : depth + 1; };

    for (qsizetype i = 0; i < markup.size(); ++i) {
        const QChar c = markup[i];
        if (c == QLatin1Char('\n')) {
            flush();
            lines.append(Line());
            continue;
        }
        if (c == QLatin1Char('&')) {
            static const QList<QPair<QString, QChar>> entities = {
                {QStringLiteral("&lt;"), QLatin1Char('<')},
                {QStringLiteral("&gt;"), QLatin1Char('>')},
                {QStringLiteral("&amp;"), QLatin1Char('&')}};
            bool matched = false;
            for (const auto& [name, ch] : entities)
                if (markup.mid(i, name.size()) == name) {
                    text += ch;
                    i += name.size() - 1;
                    matched = true;
                    break;
                }
            if (!matched)
                text += c;
            continue;
        }
        if (c == QLatin1Char('<')) {
            qsizetype end = -1;
            const Tag tag = readTag(markup, i, end);
            if (!tag.name.isEmpty()) {
                flush();
                if (tag.name == QLatin1String("br"))
                    lines.append(Line());
                else if (tag.name == QLatin1String("b"))
                    adjust(bold, tag.closing);
                else if (tag.name == QLatin1String("i"))
                    adjust(italic, tag.closing);
                else if (tag.name == QLatin1String("sub"))
                    adjust(sub, tag.closing);
                else
                    adjust(sup, tag.closing);
                i = end;
                continue;
            }
        }
        text += c;
    }
    flush();
    return lines;
}

QString RichText::plain(const QString& markup)
{
    QStringList out;
    for (const Line& line : parse(markup)) {
        QString text;
        for (const Run& run : line)
            text += run.text;
        out << text;
    }
    return out.join(QLatin1Char('\n'));
}

QString RichText::toMarkup(const Line& line)
{
    QString m;
    for (const Run& run : line) {
        QString t = run.text;
        t.replace(QLatin1Char('&'), QStringLiteral("&amp;"))
            .replace(QLatin1Char('<'), QStringLiteral("&lt;"))
            .replace(QLatin1Char('>'), QStringLiteral("&gt;"));
        if (run.shift == Shift::Sub)
            t = QStringLiteral("<sub>") + t + QStringLiteral("</sub>");
        else if (run.shift == Shift::Super)
            t = QStringLiteral("<sup>") + t + QStringLiteral("</sup>");
        if (run.italic)
            t = QStringLiteral("<i>") + t + QStringLiteral("</i>");
        if (run.bold)
            t = QStringLiteral("<b>") + t + QStringLiteral("</b>");
        m += t;
    }
    return m;
}

QStringList RichText::lines(const QString& markup)
{
    // Re-split on the parsed structure so that <br> and '\n' both count.
    QStringList out;
    for (const Line& line : parse(markup))
        out << toMarkup(line);
    return out;
}

namespace {

bool sameLook(const RichText::Run& a, const RichText::Run& b)
{
    return a.bold == b.bold && a.italic == b.italic && a.shift == b.shift;
}

// Appends `text` in the look of `look`, joining the last run when it looks the same,
// so that a line is measured as the renderer draws it: run by run.
void append(RichText::Line& line, const RichText::Run& look, const QString& text)
{
    if (text.isEmpty())
        return;
    if (!line.isEmpty() && sameLook(line.last(), look)) {
        line.last().text += text;
        return;
    }
    RichText::Run run = look;
    run.text = text;
    line << run;
}

void appendLine(RichText::Line& line, const RichText::Line& more)
{
    for (const RichText::Run& run : more)
        append(line, run, run.text);
}

qsizetype length(const RichText::Line& line)
{
    qsizetype n = 0;
    for (const RichText::Run& run : line)
        n += run.text.size();
    return n;
}

// The characters [from, from + count) of a line, with their looks.
RichText::Line slice(const RichText::Line& line, qsizetype from, qsizetype count)
{
    RichText::Line out;
    qsizetype pos = 0;
    for (const RichText::Run& run : line) {
        const qsizetype begin = std::max(from, pos), end = std::min(from + count, pos + run.text.size());
        if (begin < end)
            append(out, run, run.text.mid(begin - pos, end - begin));
        pos += run.text.size();
    }
    return out;
}

struct Word {
    RichText::Run gap; ///< the look of the space before the word
    RichText::Line text;
};

QList<Word> words(const RichText::Line& line)
{
    QList<Word> out;
    Word current;
    bool pendingGap = false;
    for (const RichText::Run& run : line) {
        for (const QChar c : run.text) {
            if (c.isSpace()) {
                if (!current.text.isEmpty()) {
                    out << current;
                    current = Word();
                }
                if (!pendingGap) {
                    current.gap = run;
                    pendingGap = true;
                }
                continue;
            }
            pendingGap = false;
            append(current.text, run, QString(c));
        }
    }
    if (!current.text.isEmpty())
        out << current;
    return out;
}

} // namespace

QStringList RichText::wrap(const QString& markup, const TextStyle& base, double maxWidth)
{
    QStringList out;
    for (const Line& paragraph : parse(markup)) {
        Line line;
        bool started = false;
        for (const Word& word : words(paragraph)) {
            Line candidate = line;
            if (started)
                append(candidate, word.gap, QStringLiteral(" "));
            appendLine(candidate, word.text);
            if (width(candidate, base) <= maxWidth) {
                line = candidate;
                started = true;
                continue;
            }
            if (started)
                out << toMarkup(line);
            Line rest = word.text;
            while (length(rest) > 1 && width(rest, base) > maxWidth) {
                qsizetype n = 1;
                while (n < length(rest) && width(slice(rest, 0, n + 1), base) <= maxWidth)
                    ++n;
                out << toMarkup(slice(rest, 0, n));
                rest = slice(rest, n, length(rest) - n);
            }
            line = rest;
            started = true;
        }
        out << toMarkup(line);
    }
    return out;
}

TextStyle RichText::runStyle(const TextStyle& base, const Run& run)
{
    TextStyle s = base;
    s.bold = base.bold || run.bold;
    s.italic = base.italic || run.italic;
    if (run.shift != Shift::None)
        s.size = base.size * kScriptScale;
    return s;
}

double RichText::baselineShift(const TextStyle& base, const Run& run)
{
    const double em = base.size * 25.4 / 72.0;
    switch (run.shift) {
    case Shift::Sub:
        return 0.2 * em;
    case Shift::Super:
        return -0.35 * em;
    case Shift::None:
        break;
    }
    return 0.0;
}

double RichText::width(const Line& line, const TextStyle& base)
{
    double w = 0;
    for (const Run& run : line)
        w += TextMetrics::width(run.text, runStyle(base, run));
    return w;
}

} // namespace tvx::print
