#include "platform/rtf/RtfFileStream.h"

#include "platform/rtf/RtfEncoding.h"
#include "platform/rtf/RtfError.h"

#include <QDir>

namespace tvx::rtf {

namespace {

// Pieces that stay in the processor's cache while they are checked and encoded.
constexpr qsizetype kPendingChars = 64 * 1024;
constexpr qsizetype kWriteBytes = 1024 * 1024;

} // namespace

RtfFileStream::RtfFileStream(const QString& path) : path_(path), file_(path)
{
    if (!file_.open())
        throw RtfError(file_.error());
    pending_.reserve(kPendingChars + 4096);
    bytes_.reserve(kWriteBytes + kPendingChars * 2);
}

RtfFileStream::~RtfFileStream() = default;

void RtfFileStream::append(const QString& rtf)
{
    if (!rtf.contains(u'\n') && !rtf.contains(u'\r')) {
        appendLine(rtf);
        return;
    }
    QString normal = rtf;
    normal.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    for (const QStringView line : QStringView(normal).split(u'\n'))
        appendLine(line);
}

void RtfFileStream::append(const QStringList& lines)
{
    for (const QString& line : lines)
        append(line);
}

void RtfFileStream::appendLine(QStringView line)
{
    if (saved_)
        throw RtfError(QStringLiteral("Dokument %1 został już zapisany.").arg(QDir::toNativeSeparators(path_)));
    pending_.append(line).append(QLatin1String("\r\n"));
    if (pending_.size() >= kPendingChars)
        drain(false);
}

void RtfFileStream::drain(bool last)
{
    const qsizetype checked = last ? pending_.size() : check_.feed(pending_);
    RtfEncoding::appendEncoded(QStringView(pending_).first(checked), bytes_);
    pending_.remove(0, checked);
    if (bytes_.size() >= kWriteBytes || last) {
        // A failed write is remembered by the file and reported by its commit.
        file_.device()->write(bytes_);
        bytes_.resize(0);
        file_.startWriteBack();
    }
}

void RtfFileStream::save()
{
    const RtfCheck verdict = check_.finish(pending_);
    saved_ = true;
    if (!verdict.ok)
        throw RtfError(QStringLiteral("Sprawozdanie %1 nie zostało zapisane: %2")
                           .arg(QDir::toNativeSeparators(path_), verdict.problem));
    drain(true);
    if (!file_.commit())
        throw RtfError(file_.error());
}

} // namespace tvx::rtf
