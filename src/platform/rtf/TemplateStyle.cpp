#include "platform/rtf/TemplateStyle.h"

#include "platform/rtf/RtfScanner.h"

#include <QRegularExpression>

#include <cmath>

namespace tvx::rtf {

namespace {

QString cleanFamily(const QString& family)
{
    QString out;
    for (const QChar c : family)
        if (c != u'\\' && c != u'{' && c != u'}' && c != u';' && c.unicode() >= 0x20)
            out.append(c);
    return out.trimmed();
}

QString replaceFonts(const QString& line, const QString& family)
{
    static const QRegularExpression fonts(
        QStringLiteral("Arial|Calibri|Bookman Old Style|MS Sans Serif|Times New Roman|Zurich BlkEx BT"));
    if (family.isEmpty() || !line.contains(fonts))
        return line;
    QString out = line;
    out.replace(fonts, family);
    return out;
}

} // namespace

int TemplateStyle::twips(double cm)
{
    // The small addition keeps 1,0 cm at 567 when the product lands a hair below a whole number.
    return static_cast<int>(std::floor(cm * 567.0 + 1e-9));
}

QString TemplateStyle::apply(const QString& line) const
{
    QString out = replaceFonts(line, cleanFamily(fontFamily));
    if (!out.contains(QLatin1String("\\marg")))
        return out;
    const struct {
        const char* name;
        double cm;
    } margins[] = {
        {"margl", marginLeftCm}, {"margr", marginRightCm}, {"margt", marginTopCm}, {"margb", marginBottomCm}};

    QString result;
    qsizetype copied = 0;
    for (const RtfToken& t : RtfScanner::tokenize(out)) {
        if (t.kind != RtfToken::Kind::ControlWord || !t.name.startsWith(QLatin1String("marg")))
            continue;
        for (const auto& m : margins) {
            const QLatin1String name(m.name);
            if (m.cm <= 0 || (t.name != name && t.name != name + QLatin1String("sxn")))
                continue;
            const bool blank = out.at(t.pos + t.length - 1) == u' ';
            result.append(QStringView(out).mid(copied, t.pos - copied));
            result.append(u'\\' + t.name + QString::number(twips(m.cm)) +
                          (blank ? QStringLiteral(" ") : QString()));
            copied = t.pos + t.length;
        }
    }
    result.append(QStringView(out).mid(copied));
    return result;
}

} // namespace tvx::rtf
