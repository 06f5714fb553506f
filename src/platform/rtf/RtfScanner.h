#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace tvx::rtf {

/// One lexical unit of RTF text.
struct RtfToken {
    enum class Kind {
        Text,          ///< a run of plain characters (line breaks included)
        GroupOpen,     ///< "{"
        GroupClose,    ///< "}"
        ControlWord,   ///< "\b", "\fs22", "\margl1417 " (a delimiting blank belongs to it)
        ControlSymbol, ///< "\\", "\{", "\}", "\~", "\*", a backslash before a line break ...
        HexEscape,     ///< "\'b9"
        Unicode,       ///< "\u321?" or "\u321\'a3": the character with its one fallback
        Invalid,       ///< a backslash at the end, or "\'" without two hexadecimal digits
    };
    Kind kind = Kind::Text;
    qsizetype pos = 0;
    qsizetype length = 0;
    QString name; ///< the control word's letters ("fs", "margl"); empty otherwise
    std::optional<int> parameter;
};

/// Where a group opens and closes: the positions of its "{" and its "}".
struct RtfGroupSpan {
    qsizetype open = 0;
    qsizetype close = 0;
};

/// The verdict on a piece of RTF: fine, or what is wrong and on which line.
struct RtfCheck {
    bool ok = true;
    QString problem; ///< Polish, for the user; empty when ok
};

/// Reads RTF text token by token. The engine uses it wherever a plain text
/// search would be fooled by escaped characters: "\{" is not a group, "\\" is
/// not the start of a control word, "\'b9" and "\u321?" are single units.
class RtfScanner {
public:
    /// The tokens of `text` in order; together they cover it without gaps.
    /// "\binN" takes its N data characters with it.
    static QList<RtfToken> tokenize(QStringView text);

    /// The innermost group that holds the text at [pos, pos + length), when
    /// both its "{" and its "}" lie in `text`.
    static std::optional<RtfGroupSpan> enclosingGroup(QStringView text, qsizetype pos, qsizetype length);

    /// True when `text` is well formed and every group it opens it also closes,
    /// never closing one it did not open (a piece that may stand anywhere).
    static bool isBalanced(QStringView text);

    /// A whole document: exactly one group from the first "{" to the last "}",
    /// nothing but blank lines after it, and no broken escape anywhere.
    static RtfCheck checkDocument(QStringView text);
};

/// The check of RtfScanner::checkDocument for a document that arrives in
/// pieces (one written to its file as it is built): the same verdict, line
/// numbers counted over the whole document.
///
///     RtfDocumentCheck check;
///     qsizetype done = check.feed(piece);  // piece.mid(done) leads the next piece
///     ...
///     RtfCheck verdict = check.finish(rest);
class RtfDocumentCheck {
public:
    /// Checks the tokens of `text` that no following text can change and
    /// returns how many leading characters of `text` they cover; the rest must
    /// come again at the front of the next piece. After a failure it takes
    /// everything and checks nothing more.
    qsizetype feed(QStringView text);
    /// Checks `text` to its end as the end of the document: the verdict.
    RtfCheck finish(QStringView text);

private:
    qsizetype check(QStringView text, bool last);
    /// Reads inside the document's group from text[i] until the group
    /// closes, `end`, a failure or a token the next piece completes.
    qsizetype readGroupBody(QStringView text, qsizetype i, qsizetype end, bool last);
    void fail(QStringView text, const QString& what, qsizetype pos);

    int depth_ = 0;
    bool closed_ = false;
    qint64 line_ = 1; ///< the line the next piece starts on
    std::optional<RtfCheck> failure_;
};

} // namespace tvx::rtf
