#include "platform/rtf/Fragment.h"

#include "platform/rtf/RtfError.h"
#include "platform/system/Cp1250.h"
#include "platform/system/Paths.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>

namespace tvx::rtf {

namespace {

QString findFile(const QDir& dir, const QString& name)
{
    const QString exact = dir.filePath(name);
    if (QFile::exists(exact))
        return exact;
    for (const QString& entry : dir.entryList(QDir::Files))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return exact;
}

QString decode(const QByteArray& bytes, Fragment::Encoding encoding)
{
    if (encoding == Fragment::Encoding::Cp1250)
        return fromCp1250(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (encoding == Fragment::Encoding::Auto && utf8.hasError())
        return fromCp1250(bytes);
    return text;
}

QStringList splitLines(const QString& text)
{
    QString normal = text;
    normal.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    QStringList lines = normal.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

Fragment Fragment::load(const QString& name, const QString& directory, Encoding encoding)
{
    const QDir dir(directory.isEmpty() ? paths::templatesDir() : directory);
    QFile file(findFile(dir, name));
    if (!file.open(QIODevice::ReadOnly))
        throw RtfError(QStringLiteral("Nie można otworzyć pliku szablonu sprawozdania %1: %2")
                           .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw RtfError(QStringLiteral("Nie można odczytać pliku szablonu sprawozdania %1: %2")
                           .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
    return Fragment(name, splitLines(decode(bytes, encoding)));
}

QStringList Fragment::lacking(const QStringList& placeholders) const
{
    QStringList missing;
    for (const QString& key : placeholders) {
        const bool held = std::any_of(lines_.cbegin(), lines_.cend(),
                                      [&key](const QString& line) { return line.contains(key); });
        if (!held)
            missing << key;
    }
    return missing;
}

} // namespace tvx::rtf
