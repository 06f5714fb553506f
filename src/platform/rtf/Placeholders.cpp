#include "platform/rtf/Placeholders.h"

#include "platform/rtf/RtfPicture.h"

#include <stdexcept>

namespace tvx::rtf {

const QString Placeholders::pictureTail = QStringLiteral("{\\f16 \\cell }");
const QString Placeholders::pageNumbersTail = QStringLiteral("{\\cell }");
const QString Placeholders::pageNumberFields =
    QStringLiteral("{\\field{\\*\\fldinst {\\cs17  PAGE }}{\\fldrslt {\\cs17\\lang1024 2}}}{\\cs17 /}"
                   "{\\field{\\*\\fldinst {\\cs17  NUMPAGES }}{\\fldrslt {\\cs17\\lang1024 1}}}");

Placeholders& Placeholders::set(const QString& key, Value value)
{
    if (key.size() < 3 || !key.startsWith(u'<') || !key.endsWith(u'>') || key.indexOf(u'>') != key.size() - 1)
        throw std::invalid_argument("placeholder keys are written <NAME>: " + key.toStdString());
    for (auto& [existing, old] : values_)
        if (existing == key) {
            old = std::move(value);
            return *this;
        }
    if (values_.isEmpty())
        values_.reserve(8); // a fragment's values come several at a time
    values_.append({key, std::move(value)});
    return *this;
}

Placeholders& Placeholders::text(const QString& key, const QString& value)
{
    return set(key, {Kind::Text, {value}, {}, {}, {}, {}});
}

Placeholders& Placeholders::joined(const QString& key, const QStringList& values, const QString& separatorRtf)
{
    return set(key, {Kind::Text, values, separatorRtf, {}, {}, {}});
}

Placeholders& Placeholders::number(const QString& key, qint64 value)
{
    return set(key, {Kind::Rtf, {}, QString::number(value), {}, {}, {}});
}

Placeholders& Placeholders::memo(const QString& key, const QString& value)
{
    return set(key, {Kind::Memo, {value}, {}, {}, {}, {}});
}

Placeholders& Placeholders::rtf(const QString& key, const QString& value)
{
    return set(key, {Kind::Rtf, {}, value, {}, {}, {}});
}

Placeholders& Placeholders::group(const QString& key, const QString& rtf, const QString& label)
{
    return set(key, {Kind::Group, {}, rtf, label, {}, {}});
}

Placeholders& Placeholders::picture(const QString& key, const RtfPicture& picture, const QString& label,
                                    const QString& tail)
{
    return set(key, {Kind::Group, {}, picture.rtf() + tail, label, picture.error(), {}});
}

Placeholders& Placeholders::pageNumbers(const QString& key, const QString& label, const QString& tail)
{
    return group(key, pageNumberFields + tail, label);
}

Placeholders& Placeholders::table(const QString& key, const QString& label, TableWriter writer)
{
    return set(key, {Kind::Table, {}, {}, label, {}, std::move(writer)});
}

Placeholders& Placeholders::merge(const Placeholders& other)
{
    for (const auto& [key, value] : other.values_)
        set(key, value);
    return *this;
}

const Placeholders::Value* Placeholders::find(QStringView key) const
{
    for (const auto& [existing, value] : values_)
        if (QStringView(existing) == key)
            return &value;
    return nullptr;
}

QStringList Placeholders::keys() const
{
    QStringList out;
    for (const auto& [key, value] : values_)
        out << key;
    return out;
}

} // namespace tvx::rtf
