#pragma once

#include "TextStyle.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QStringList>

namespace tvx::print {

/// One item placed on a page, in millimetres from the paper's top-left
/// corner, with its final text: what every output draws or writes.
struct PageItem {
    enum class Kind { Text, RichText, Line, Box, Picture };

    Kind kind = Kind::Text;
    QRectF rect;
    QLineF line;       ///< for a Line
    QStringList lines; ///< Text: the lines as broken at layout; RichText: markup lines
    TextStyle style;
    double penWidth = 0.2; ///< mm
    QColor fill;           ///< Box: filled when valid
    QImage image;
    /// Text lines the layout dropped because the band does not grow to hold them.
    int cutLines = 0;

    /// Text: the top of the first line inside the box, after vertical alignment.
    double textTop() const;

    /// What the item reads as: the lines joined by spaces, markup removed;
    /// empty for lines and boxes, "[obraz]" for a picture.
    QString plainText() const;
};

} // namespace tvx::print
