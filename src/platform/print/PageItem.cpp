#include "PageItem.h"

#include "RichText.h"
#include "TextMetrics.h"

#include <algorithm>

namespace tvx::print {

double PageItem::textTop() const
{
    const double block = double(lines.size()) * TextMetrics::lineHeight(style);
    const double spare = std::max(0.0, rect.height() - block);
    if (style.align & Qt::AlignBottom)
        return rect.top() + spare;
    if (style.align & Qt::AlignVCenter)
        return rect.top() + spare / 2;
    return rect.top();
}

QString PageItem::plainText() const
{
    switch (kind) {
    case Kind::Text:
        return lines.join(QLatin1Char(' '));
    case Kind::RichText: {
        QStringList plain;
        for (const QString& l : lines)
            plain << RichText::plain(l);
        return plain.join(QLatin1Char(' '));
    }
    case Kind::Picture:
        return QStringLiteral("[obraz]");
    case Kind::Line:
    case Kind::Box:
        break;
    }
    return {};
}

} // namespace tvx::print
