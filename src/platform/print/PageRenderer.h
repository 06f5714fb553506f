#pragma once

#include "LaidOutPage.h"
#include "PageSetup.h"

#include <QRectF>

class QPainter;

namespace tvx::print {

/// Draws a laid-out page with a QPainter on any device: the preview, a printer,
/// a PDF writer, an image. The painter draws in layout dots (1200 per inch,
/// see TextMetrics) scaled to the target, and fonts are sized for that, so
/// the page looks the same on each device.
class PageRenderer {
public:
    /// Paints `page` so that its whole paper fills `target`, given in the
    /// painter's current coordinates (device pixels unless transformed). The
    /// paper's background is not painted.
    static void paint(QPainter& painter, const LaidOutPage& page, const PageSetup& setup,
                      const QRectF& target);
};

} // namespace tvx::print
