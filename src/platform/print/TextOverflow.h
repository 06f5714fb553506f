#pragma once

#include <QRectF>
#include <QString>

namespace tvx::print {

/// A text that the layout could not fit where the report put it: what a
/// reader would see as text overprinted, cut off or running off the paper.
struct TextOverflow {
    enum class Kind {
        TooWide,   ///< a line is wider than its box and spills over its edge
        Cut,       ///< lines were dropped, or the lines are taller than the box
        OffPage,   ///< the box reaches outside the printable area of the page
        Overprint, ///< the text is drawn over another text
    };

    Kind kind = Kind::TooWide;
    int page = 0;  ///< 1-based
    QString text;  ///< what the item reads as
    QString other; ///< for Overprint: the other text
    QRectF box;    ///< the item's box on the page, mm

    /// One line for a test failure or a diagnostic: page, kind and the text.
    QString describe() const;
};

} // namespace tvx::print
