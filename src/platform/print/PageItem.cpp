#include "PageItem.h"

#include "RichText.h"

namespace tvx::print {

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
