#pragma once

#include "TextStyle.h"

#include <QList>
#include <QString>

namespace tvx::print {

/// The small markup of printout captions: <sub>…</sub>, <sup>…</sup>,
/// <b>…</b>, <i>…</i>, <br> for a new line (a '\n' too), and the entities
/// &lt; &gt; &amp;. Tags nest; anything else that looks like a tag is kept as
/// text, so "<5 dB" prints as it stands. "L<sub>EX,8h</sub>" is L with the
/// subscript EX,8h.
class RichText {
public:
    enum class Shift { None, Sub, Super };
    struct Run {
        QString text;
        bool bold = false;
        bool italic = false;
        Shift shift = Shift::None;
    };
    using Line = QList<Run>;

    /// The markup as lines of runs (at least one line).
    static QList<Line> parse(const QString& markup);
    /// The markup's text without tags, lines joined by '\n': "LEX,8h".
    static QString plain(const QString& markup);
    /// The markup split at its line breaks, each piece still markup.
    static QStringList lines(const QString& markup);
    /// The markup broken into lines no wider than `maxWidth` mm in `base`: at
    /// its line breaks, then at spaces (a run of spaces counts as one); a word
    /// longer than a whole line is cut between characters. Each line is markup
    /// keeping its runs' bold, italic, sub- and superscript.
    static QStringList wrap(const QString& markup, const TextStyle& base, double maxWidth);
    /// One line of runs written back as markup.
    static QString toMarkup(const Line& line);

    /// The style a run is drawn in: the base with the run's bold and italic,
    /// smaller for sub- and superscripts.
    static TextStyle runStyle(const TextStyle& base, const Run& run);
    /// How far a run's baseline moves down (positive) or up, in mm.
    static double baselineShift(const TextStyle& base, const Run& run);
    /// The advance of a whole line in mm.
    static double width(const Line& line, const TextStyle& base);
};

} // namespace tvx::print
