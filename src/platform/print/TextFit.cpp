#include "TextFit.h"

#include "RichText.h"
#include "TextMetrics.h"

#include <QSet>

#include <algorithm>

namespace tvx::print {

namespace {

// Rounding of font metrics and placements, mm.
constexpr double kTolerance = 0.05;
// Texts in neighbouring cells may touch; they overprint when their lines
// share more than this much width and this part of a line's height.
constexpr double kOverlapWidth = 0.3;
constexpr double kOverlapHeightShare = 0.4;

bool isText(const PageItem& item)
{
    return item.kind == PageItem::Kind::Text || item.kind == PageItem::Kind::RichText;
}

double lineWidth(const PageItem& item, const QString& line)
{
    if (item.kind == PageItem::Kind::Text)
        return TextMetrics::width(line, item.style);
    const QList<RichText::Line> parsed = RichText::parse(line);
    double widest = 0;
    for (const RichText::Line& l : parsed)
        widest = std::max(widest, RichText::width(l, item.style));
    return widest;
}

struct Ink {
    QRectF rect;
    int item;
};

} // namespace

QString TextOverflow::describe() const
{
    QString what;
    switch (kind) {
    case Kind::TooWide:
        what = QStringLiteral("wychodzi poza szerokość pola");
        break;
    case Kind::Cut:
        what = QStringLiteral("nie mieści się w wysokości pola");
        break;
    case Kind::OffPage:
        what = QStringLiteral("wychodzi poza stronę");
        break;
    case Kind::Overprint:
        what = QStringLiteral("nachodzi na „%1”").arg(other);
        break;
    }
    return QStringLiteral("strona %1: „%2” %3").arg(page).arg(text, what);
}

QList<QRectF> TextFit::inkLines(const PageItem& item)
{
    QList<QRectF> out;
    if (!isText(item))
        return out;
    const double lineHeight = TextMetrics::lineHeight(item.style);
    const double pad = TextMetrics::kTextPadding;
    const double inner = item.rect.width() - 2 * pad;
    double top = item.textTop();
    for (const QString& line : item.lines) {
        const double width = lineWidth(item, line);
        double x = item.rect.left() + pad;
        if (item.style.align & Qt::AlignRight)
            x += inner - width;
        else if (item.style.align & Qt::AlignHCenter)
            x += (inner - width) / 2;
        if (width > 0)
            out << QRectF(x, top, width, lineHeight);
        top += lineHeight;
    }
    return out;
}

QList<TextOverflow> TextFit::check(const LaidOutPage& page, const PageSetup& setup)
{
    QList<TextOverflow> out;
    const QRectF printable = setup.contentRect().adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance);
    auto report = [&](TextOverflow::Kind kind, const PageItem& item, const QString& other = {}) {
        out << TextOverflow{kind, page.number, item.plainText(), other, item.rect};
    };

    QList<Ink> ink;
    for (int i = 0; i < page.items.size(); ++i) {
        const PageItem& item = page.items[i];
        if (!isText(item))
            continue;
        const double inner = item.rect.width() - 2 * TextMetrics::kTextPadding;
        const bool tooWide = std::any_of(item.lines.begin(), item.lines.end(), [&](const QString& line) {
            return lineWidth(item, line) > inner + kTolerance;
        });
        if (tooWide)
            report(TextOverflow::Kind::TooWide, item);
        const double block = double(item.lines.size()) * TextMetrics::lineHeight(item.style);
        const bool hasText = !item.plainText().trimmed().isEmpty();
        if (hasText && (item.cutLines > 0 || block > item.rect.height() + kTolerance))
            report(TextOverflow::Kind::Cut, item);
        if (hasText && !printable.contains(item.rect))
            report(TextOverflow::Kind::OffPage, item);
        for (const QRectF& r : inkLines(item))
            ink << Ink{r, i};
    }

    // Sweep the lines from the top: only lines that start above another's bottom can meet it.
    std::sort(ink.begin(), ink.end(), [](const Ink& a, const Ink& b) { return a.rect.top() < b.rect.top(); });
    QSet<QPair<int, int>> pairs;
    for (qsizetype a = 0; a < ink.size(); ++a) {
        for (qsizetype b = a + 1; b < ink.size() && ink[b].rect.top() < ink[a].rect.bottom(); ++b) {
            if (ink[a].item == ink[b].item)
                continue;
            const QRectF shared = ink[a].rect.intersected(ink[b].rect);
            const double minHeight = std::min(ink[a].rect.height(), ink[b].rect.height());
            if (shared.width() <= kOverlapWidth || shared.height() <= kOverlapHeightShare * minHeight)
                continue;
            const auto key = qMakePair(std::min(ink[a].item, ink[b].item), std::max(ink[a].item, ink[b].item));
            if (pairs.contains(key))
                continue;
            pairs.insert(key);
            report(TextOverflow::Kind::Overprint, page.items[key.first], page.items[key.second].plainText());
        }
    }
    return out;
}

} // namespace tvx::print
