#include "platform/rtf/RtfDocument.h"

#include "platform/rtf/RtfEncoding.h"
#include "platform/rtf/RtfError.h"
#include "platform/system/SafeFileWriter.h"

#include <QDir>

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
    const QString shown = QDir::toNativeSeparators(path);
    const QString text = this->text();
    const RtfCheck verdict = RtfScanner::checkDocument(text);
    if (!verdict.ok)
        throw RtfError(
            QStringLiteral("Sprawozdanie %1 nie zostało zapisane: %2").arg(shown, verdict.problem));
    QString problem;
    if (!writeFileSafely(path, RtfEncoding::encode(text), &problem))
        throw RtfError(problem);
}

} // namespace tvx::rtf
