#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace tvx {

/// A Windows-style ini file that can be edited without disturbing it.
///
/// Sections are "[NAME]" lines, entries "key=value" lines; section names and
/// keys compare case-insensitively, values are trimmed. Lines starting with
/// ';' or '#' are comments. A line that is none of these is skipped when
/// reading but kept when writing, so a hand-edited file never loses text.
/// When a section or key occurs twice, the first occurrence counts (as the
/// Windows profile functions behave).
///
/// Files are read as UTF-8, or as Windows-1250 when the bytes are not valid
/// UTF-8 (files written by older Windows tools); they are always written
/// as UTF-8. Line endings (LF or CRLF) and a leading BOM are kept as found.
class IniFile {
public:
    /// Reads `path`. A missing file is not an error: it gives an empty ini.
    /// Returns false (with a message in `error`) only when an existing file
    /// cannot be read; the object is then empty.
    bool load(const QString& path, QString* error = nullptr);

    /// Writes every line back in its original order with the changes made by
    /// the setters. Returns false with a message when the file cannot be written;
    /// the previous file stays intact in that case.
    bool save(const QString& path, QString* error = nullptr) const;

    /// Replaces the content by `text` as if it had been read from a file.
    void parse(const QString& text);
    /// The file content as it would be saved (without the BOM).
    QString toText() const;

    bool contains(const QString& section, const QString& key) const;

    /// The trimmed value, or `defaultValue` when the key is missing.
    QString value(const QString& section, const QString& key, const QString& defaultValue = {}) const;

    /// True for any non-zero number, false for 0 or text that is not a number;
    /// `defaultValue` when the key is missing or empty.
    bool boolValue(const QString& section, const QString& key, bool defaultValue = false) const;

    /// The integer value; `defaultValue` when the key is missing or not an integer.
    int intValue(const QString& section, const QString& key, int defaultValue = 0) const;

    /// Sets a value. An existing key is rewritten in place; a new key goes
    /// after the last entry of its section; a new section goes at the end.
    /// Line breaks in `value` become spaces, since an ini line cannot hold them.
    void setValue(const QString& section, const QString& key, const QString& value);
    /// Writes "1" or "0".
    void setBool(const QString& section, const QString& key, bool value);
    void setInt(const QString& section, const QString& key, int value);

private:
    enum class Kind { Other, Section, Entry };
    struct Line {
        QString text; // the line as it stands in the file
        Kind kind = Kind::Other;
        QString section; // owning section (for Section lines: its own name)
        QString key;     // Entry lines only
        QString value;   // Entry lines only, trimmed
    };

    static Line classify(const QString& text, const QString& currentSection);
    const Line* find(const QString& section, const QString& key) const;

    std::vector<Line> lines_;
    bool crlf_ = false;
    bool bom_ = false;
    bool finalNewline_ = true;
};

/// Loads `path`, sets one key and saves it again, keeping every other line.
/// The usual way the program changes a single setting.
bool writeIniValue(const QString& path, const QString& section, const QString& key, const QString& value,
                   QString* error = nullptr);

} // namespace tvx
