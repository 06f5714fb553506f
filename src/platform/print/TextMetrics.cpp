#include "TextMetrics.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>

namespace tvx::print {

namespace {

// A 1x1 image whose resolution is the layout resolution: font metrics taken on
// it are in layout dots whatever the screen.
const QImage& measuringDevice()
{
    static const QImage device = [] {
        QImage img(1, 1, QImage::Format_ARGB32);
        const int dotsPerMeter = qRound(TextMetrics::kDotsPerInch / 0.0254);
        img.setDotsPerMeterX(dotsPerMeter);
        img.setDotsPerMeterY(dotsPerMeter);
        return img;
    }();
    return device;
}

const QFontMetricsF& metrics(const TextStyle& style)
{
    static QHash<QString, QFontMetricsF> cache;
    const QString key = style.family % QLatin1Char('|') % QString::number(style.size) %
                        QLatin1Char(style.bold ? 'b' : '-') % QLatin1Char(style.italic ? 'i' : '-');
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, QFontMetricsF(style.font(), &measuringDevice()));
    return it.value();
}

double toMm(double dots)
{
    return dots / TextMetrics::kDotsPerMm;
}

// The longest prefix of `word` (at least one character) not wider than maxWidth.
qsizetype fittingPrefix(const QString& word, const TextStyle& style, double maxWidth)
{
    qsizetype n = 1;
    while (n < word.size() && TextMetrics::width(word.left(n + 1), style) <= maxWidth)
        ++n;
    return n;
}

} // namespace

double TextMetrics::lineHeight(const TextStyle& style)
{
    return toMm(metrics(style).lineSpacing());
}

double TextMetrics::ascent(const TextStyle& style)
{
    return toMm(metrics(style).ascent());
}

double TextMetrics::width(const QString& text, const TextStyle& style)
{
    return toMm(metrics(style).horizontalAdvance(text));
}

QStringList TextMetrics::wrap(const QString& text, const TextStyle& style, double maxWidth)
{
    QStringList out;
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (const QString& paragraph : paragraphs) {
        const QStringList words = paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QString line;
        for (QString word : words) {
            const QString candidate = line.isEmpty() ? word : QString(line + QLatin1Char(' ') + word);
            if (width(candidate, style) <= maxWidth) {
                line = candidate;
                continue;
            }
            if (!line.isEmpty())
                out << line;
            while (word.size() > 1 && width(word, style) > maxWidth) {
                const qsizetype n = fittingPrefix(word, style, maxWidth);
                out << word.left(n);
                word = word.mid(n);
            }
            line = word;
        }
        out << line;
    }
    return out;
}

} // namespace tvx::print
