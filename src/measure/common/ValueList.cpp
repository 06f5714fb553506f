#include "measure/common/ValueList.h"

#include "platform/system/Formats.h"

namespace tvx::measure {

namespace {

// A pasted list may carry tabs or line breaks between values: they separate
// items like a space does rather than gluing two values into one.
bool isSeparator(QChar c)
{
    return c.isSpace() || c == u';';
}

bool isKept(QChar c, ValueListVariant variant)
{
    if ((c >= u'0' && c <= u'9') || c == u',')
        return true;
    switch (variant) {
    case ValueListVariant::Plain:
        return false;
    case ValueListVariant::Slash:
        return c == u'/';
    case ValueListVariant::Minus:
        return c == u'-';
    }
    return false;
}

std::optional<double> parseItem(const QString& item, ValueListVariant variant)
{
    for (const QChar c : item)
        if (!isKept(c, variant))
            return std::nullopt;
    return tvx::formats::parseNumber(item);
}

} // namespace

QStringList splitValueList(const QString& text)
{
    QStringList items;
    QString current;
    for (const QChar c : text) {
        if (isSeparator(c)) {
            if (!current.isEmpty())
                items.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    if (!current.isEmpty())
        items.append(current);
    return items;
}

ParsedValueList parseValueList(const QString& text, ValueListVariant variant)
{
    ParsedValueList parsed;
    const QStringList items = splitValueList(text);
    for (int i = 0; i < items.size(); ++i) {
        const std::optional<double> value = parseItem(items[i], variant);
        if (!value) {
            parsed.values.clear();
            parsed.bad = ValueListBadItem{i, items[i]};
            return parsed;
        }
        parsed.values.append(*value);
    }
    return parsed;
}

} // namespace tvx::measure
