#pragma once

#include "LaidOutPage.h"
#include "PageSetup.h"
#include "TextOverflow.h"

#include <QList>
#include <QRectF>

namespace tvx::print {

/// Checks that every text of a laid-out page fits its box: no line wider than
/// the box, no line dropped or hanging below it, no box outside the printable
/// area, and no text drawn over another text.
class TextFit {
public:
    static QList<TextOverflow> check(const LaidOutPage& page, const PageSetup& setup);

    /// Where each line of a text item is drawn, mm on the page (the line's
    /// advance and its line height, after alignment); empty lines are left out.
    static QList<QRectF> inkLines(const PageItem& item);
};

} // namespace tvx::print
