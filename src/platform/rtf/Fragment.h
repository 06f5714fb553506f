#pragma once

#include <QString>
#include <QStringList>

namespace tvx::rtf {

/// One RTF template fragment file of the test reports ("KLIENT.rtf"), as lines.
class Fragment {
public:
    enum class Encoding {
        Auto,   ///< UTF-8 when the bytes are valid UTF-8 (a BOM is dropped), else cp1250
        Cp1250, ///< as word processors on Polish Windows save RTF
        Utf8,
    };

    /// Reads `name` from `directory` (tvx::paths::templatesDir() when empty).
    /// When no file has exactly that name, a file whose name differs only in
    /// letter case is taken, as fragments copied from Windows may be spelt
    /// either way. Line breaks CR LF, LF and CR all end a line; a final line
    /// break adds no empty line. Throws RtfError naming the file when it is
    /// missing or cannot be read.
    static Fragment load(const QString& name, const QString& directory = {},
                         Encoding encoding = Encoding::Auto);

    Fragment() = default;
    Fragment(QString name, QStringList lines) : name_(std::move(name)), lines_(std::move(lines)) {}

    const QString& name() const { return name_; }
    const QStringList& lines() const { return lines_; }

    /// Those of `placeholders` (angle brackets included) that no line of the
    /// fragment holds, in the order given.
    QStringList lacking(const QStringList& placeholders) const;

private:
    QString name_;
    QStringList lines_;
};

} // namespace tvx::rtf
