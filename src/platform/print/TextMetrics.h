#pragma once

#include "TextStyle.h"

#include <QString>
#include <QStringList>

namespace tvx::print {

/// Text measures in millimetres, the same on every output: fonts are measured
/// on a fixed 1200 dpi device (the renderer draws in the same units), so a
/// line broken at layout time is the line the paper, the PDF and the preview show.
class TextMetrics {
public:
    /// Layout units: 1200 per inch.
    static constexpr double kDotsPerInch = 1200.0;
    static constexpr double kDotsPerMm = kDotsPerInch / 25.4;
    /// Horizontal space kept free inside a text item's box on each side, in mm.
    static constexpr double kTextPadding = 0.5;

    /// The distance from one line's top to the next line's top.
    static double lineHeight(const TextStyle& style);
    /// From a line's top to its baseline.
    static double ascent(const TextStyle& style);
    /// The advance of `text` on one line.
    static double width(const QString& text, const TextStyle& style);
    /// `text` broken into lines no wider than `maxWidth`: at '\n', then at
    /// spaces; a word longer than a whole line is cut between characters.
    /// An empty text is one empty line.
    static QStringList wrap(const QString& text, const TextStyle& style, double maxWidth);
};

} // namespace tvx::print
