#include "platform/system/IniFile.h"

#include "platform/system/Cp1250.h"
#include "platform/system/SafeFileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cmath>

namespace tvx {

namespace {

const QByteArray utf8Bom("\xEF\xBB\xBF");

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString decode(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    return utf8.hasError() ? fromCp1250(bytes) : text;
}

void setError(QString* error, const QString& message)
{
    if (error)
        *error = message;
}

} // namespace

IniFile::Line IniFile::classify(const QString& text, const QString& currentSection)
{
    Line line{text, Kind::Other, currentSection, {}, {}};
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(u';') || trimmed.startsWith(u'#'))
        return line;
    if (trimmed.startsWith(u'[')) {
        const qsizetype close = trimmed.indexOf(u']');
        if (close > 0) {
            line.kind = Kind::Section;
            line.section = trimmed.mid(1, close - 1).trimmed();
        }
        return line;
    }
    const qsizetype eq = trimmed.indexOf(u'=');
    if (eq > 0) {
        line.kind = Kind::Entry;
        line.key = trimmed.left(eq).trimmed();
        line.value = trimmed.mid(eq + 1).trimmed();
    }
    return line;
}

void IniFile::parse(const QString& input)
{
    lines_.clear();
    crlf_ = input.contains(QLatin1String("\r\n"));
    finalNewline_ = input.isEmpty() || input.endsWith(u'\n');
    QStringList raw = input.split(u'\n');
    if (input.endsWith(u'\n'))
        raw.removeLast();
    QString section;
    for (QString& text : raw) {
        if (text.endsWith(u'\r'))
            text.chop(1);
        Line line = classify(text, section);
        if (line.kind == Kind::Section)
            section = line.section;
        lines_.push_back(std::move(line));
    }
}

QString IniFile::toText() const
{
    const QString eol = crlf_ ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString out;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        out += lines_[i].text;
        if (i + 1 < lines_.size() || finalNewline_)
            out += eol;
    }
    return out;
}

bool IniFile::load(const QString& path, QString* error)
{
    lines_.clear();
    crlf_ = bom_ = false;
    finalNewline_ = true;
    if (!QFileInfo::exists(path))
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("Nie można odczytać pliku %1: %2").arg(path, file.errorString()));
        return false;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        setError(error, QStringLiteral("Nie można odczytać pliku %1: %2").arg(path, file.errorString()));
        return false;
    }
    bom_ = bytes.startsWith(utf8Bom);
    if (bom_)
        bytes.remove(0, utf8Bom.size());
    parse(decode(bytes));
    return true;
}

bool IniFile::save(const QString& path, QString* error) const
{
    // Written beside and renamed, so a full disk or a crash cannot leave a
    // half-written configuration behind.
    QByteArray bytes;
    if (bom_)
        bytes += utf8Bom;
    bytes += toText().toUtf8();
    QString problem;
    if (!writeFileSafely(path, bytes, &problem)) {
        setError(error, problem);
        return false;
    }
    return true;
}

const IniFile::Line* IniFile::find(const QString& section, const QString& key) const
{
    for (const Line& line : lines_) {
        if (line.kind == Kind::Entry && sameName(line.section, section) && sameName(line.key, key))
            return &line;
    }
    return nullptr;
}

bool IniFile::contains(const QString& section, const QString& key) const
{
    return find(section, key) != nullptr;
}

QString IniFile::value(const QString& section, const QString& key, const QString& defaultValue) const
{
    const Line* line = find(section, key);
    return line ? line->value : defaultValue;
}

bool IniFile::boolValue(const QString& section, const QString& key, bool defaultValue) const
{
    const Line* line = find(section, key);
    if (!line || line->value.isEmpty())
        return defaultValue;
    bool ok = false;
    const double number = line->value.toDouble(&ok);
    return ok && std::isfinite(number) && number != 0.0;
}

int IniFile::intValue(const QString& section, const QString& key, int defaultValue) const
{
    const Line* line = find(section, key);
    if (!line)
        return defaultValue;
    bool ok = false;
    const int number = line->value.toInt(&ok);
    return ok ? number : defaultValue;
}

void IniFile::setValue(const QString& section, const QString& key, const QString& rawValue)
{
    QString value = rawValue;
    value.replace(QLatin1String("\r\n"), QLatin1String(" "));
    value.replace(u'\r', u' ');
    value.replace(u'\n', u' ');
    value = value.trimmed();

    for (Line& line : lines_) {
        if (line.kind == Kind::Entry && sameName(line.section, section) && sameName(line.key, key)) {
            line.text = line.key + u'=' + value;
            line.value = value;
            return;
        }
    }

    const Line entry{key + u'=' + value, Kind::Entry, section, key, value};
    auto header = std::find_if(lines_.begin(), lines_.end(), [&](const Line& line) {
        return line.kind == Kind::Section && sameName(line.section, section);
    });
    if (header == lines_.end()) {
        if (!lines_.empty() && !lines_.back().text.trimmed().isEmpty())
            lines_.push_back(Line{});
        lines_.push_back(Line{u'[' + section + u']', Kind::Section, section, {}, {}});
        lines_.push_back(entry);
        finalNewline_ = true;
        return;
    }
    auto insertAt = header + 1;
    for (auto it = header + 1; it != lines_.end() && it->kind != Kind::Section; ++it) {
        if (it->kind == Kind::Entry)
            insertAt = it + 1;
    }
    lines_.insert(insertAt, entry);
}

void IniFile::setBool(const QString& section, const QString& key, bool value)
{
    setValue(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::setInt(const QString& section, const QString& key, int value)
{
    setValue(section, key, QString::number(value));
}

bool writeIniValue(const QString& path, const QString& section, const QString& key, const QString& value,
                   QString* error)
{
    IniFile ini;
    if (!ini.load(path, error))
        return false;
    ini.setValue(section, key, value);
    return ini.save(path, error);
}

} // namespace tvx
