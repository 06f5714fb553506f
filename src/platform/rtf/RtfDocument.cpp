#include "platform/rtf/RtfDocument.h"

#include "platform/rtf/RtfEncoding.h"
#include "platform/rtf/RtfFileStream.h"

namespace tvx::rtf {

void RtfDocument::append(const QString& rtf)
{
    if (!rtf.contains(u'\n') && !rtf.contains(u'\r')) {
        lines_.append(rtf);
        return;
    }
    QString normal = rtf;
    normal.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    lines_.append(normal.split(u'\n'));
}

void RtfDocument::append(const QStringList& lines)
{
    for (const QString& line : lines)
        append(line);
}

QString RtfDocument::text() const
{
    QString out;
    qsizetype size = 0;
    for (const QString& line : lines_)
        size += line.size() + 2;
    out.reserve(size);
    for (const QString& line : lines_)
        out.append(line).append(QLatin1String("\r\n"));
    return out;
}

RtfCheck RtfDocument::check() const
{
    return RtfScanner::checkDocument(text());
}

QByteArray RtfDocument::encoded() const
{
    return RtfEncoding::encode(text());
}

void RtfDocument::save(const QString& path) const
{
    RtfFileStream file(path);
    file.append(lines_);
    file.save();
}

} // namespace tvx::rtf
