#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

namespace tvx::rtf {

class RtfPicture;
class RtfWriter;

/// The values of the placeholders of a fragment, keyed by the placeholder as
/// written in the fragment, angle brackets included ("<KLIENTNAZWA>").
/// Placeholders without a value stay in the line unchanged. Values are put in
/// once per line, in one pass: text inserted for one placeholder is never
/// searched for another, so a client named "<NRK>" stays "<NRK>".
///
///     Placeholders p;
///     p.text("<KLIENTNAZWA>", client.field("NazwaPelna").asString())
///      .number("<NRK>", section)
///      .memo("<KLIENTTXT1>", settings.field("KlientTextPrzed").asString())
///      .picture("<NAGLOWEK1>", RtfPicture::fromFile(logoPath), "logo")
///      .table("<CDAPARATURA>", "aparatura CD", [&](RtfWriter& w) { ... });
///     writer.fragment("KLIENTOPIS.rtf", p);
class Placeholders {
public:
    /// Writes an embedded table (head fragment, row fragments, end fragment)
    /// into the document at the place of its placeholder.
    using TableWriter = std::function<void(RtfWriter&)>;

    enum class Kind {
        Text,  ///< plain texts, each escaped, joined by a raw RTF separator
        Memo,  ///< a settings memo (PolishEscaper::memo)
        Rtf,   ///< RTF put in as it stands
        Group, ///< RTF that replaces the whole group holding the placeholder
        Table, ///< the holding group is dropped, the line split, the table written there
    };

    struct Value {
        Kind kind = Kind::Text;
        QStringList texts;
        QString rtf;     ///< Rtf, Group: the RTF; Text: the separator
        QString label;   ///< Group, Table: the element named when its group is not found
        QString warning; ///< Group: a notice given when the value is used (an unreadable picture)
        TableWriter table;
    };

    /// What ends a header or footer cell after a picture replaced its group.
    static const QString pictureTail;
    /// What ends a header or footer cell after the page numbers.
    static const QString pageNumbersTail;
    /// The fields "page / pages" (PAGE and NUMPAGES).
    static const QString pageNumberFields;

    /// Database text, escaped (PolishEscaper::escapeText).
    Placeholders& text(const QString& key, const QString& value);
    /// Several database texts, each escaped, joined by `separatorRtf`
    /// ("{\f16\fs22 \par }" between staff names); no separator after the last.
    Placeholders& joined(const QString& key, const QStringList& values, const QString& separatorRtf);
    /// A whole number in decimal digits.
    Placeholders& number(const QString& key, qint64 value);
    /// A settings memo (PolishEscaper::memo: lines joined by " \par ").
    Placeholders& memo(const QString& key, const QString& value);
    /// RTF written by the program, put in unchanged.
    Placeholders& rtf(const QString& key, const QString& value);
    /// `rtf` replaces the whole innermost group holding the placeholder; when
    /// that group does not open and close in the same line the placeholder stays
    /// and the writer gives the processing notice naming `label`.
    Placeholders& group(const QString& key, const QString& rtf, const QString& label);
    /// A picture replacing its group, followed by `tail`. A null picture
    /// leaves only the tail and the writer passes on the picture's error.
    Placeholders& picture(const QString& key, const RtfPicture& picture, const QString& label,
                          const QString& tail = pictureTail);
    /// The page numbers "n/m" replacing their group, followed by `tail`.
    Placeholders& pageNumbers(const QString& key, const QString& label,
                              const QString& tail = pageNumbersTail);
    /// An embedded table: the group holding the placeholder is dropped, the text
    /// before it ends the current line, `writer` writes the table, and the text
    /// after it goes on as a line of its own. Without a group in the same line
    /// the placeholder stays, `writer` is not called, and the notice names `label`.
    Placeholders& table(const QString& key, const QString& label, TableWriter writer);

    /// Adds (or overrides with) every value of `other`.
    Placeholders& merge(const Placeholders& other);

    /// The value of `key`, angle brackets included; nullptr when none.
    const Value* find(QStringView key) const;
    /// Every key that has a value, in the order first set.
    QStringList keys() const;
    bool isEmpty() const { return values_.isEmpty(); }

private:
    Placeholders& set(const QString& key, Value value);

    // A few dozen values at most, looked up by a view of the line: a plain
    // list compares faster than a hash that needs the key as a string.
    QList<std::pair<QString, Value>> values_;
};

} // namespace tvx::rtf
