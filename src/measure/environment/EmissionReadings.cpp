#include "measure/environment/EmissionReadings.h"

#include "measure/common/ValueList.h"

namespace tvx::measure::environment {

namespace {

constexpr int kPartLength = 32;

QString kept(const QString& item)
{
    QString out;
    for (const QChar c : item)
        if ((c >= u'0' && c <= u'9') || c == u',' || c == u'/')
            out.append(c);
    return out;
}

} // namespace

QList<Reading> splitReadings(const QString& text)
{
    QList<Reading> out;
    for (const QString& item : splitValueList(text)) {
        const QString digits = kept(item);
        if (digits.isEmpty())
            continue;
        const qsizetype slash = digits.indexOf(u'/');
        Reading r;
        if (slash < 0) {
            r.seconds = digits.left(kPartLength);
        } else {
            r.level = digits.left(slash).left(kPartLength);
            r.seconds = digits.mid(slash + 1).left(kPartLength);
        }
        out << r;
    }
    return out;
}

QString joinReadings(const QList<Reading>& readings)
{
    QStringList items;
    for (const Reading& r : readings) {
        const QString level = r.level.trimmed();
        if (level.isEmpty())
            continue;
        items << level + QLatin1Char('/') + r.seconds.trimmed();
    }
    return items.join(QStringLiteral("; "));
}

} // namespace tvx::measure::environment
