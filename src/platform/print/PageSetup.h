#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>

namespace tvx::print {

/// The paper of a report: A4, portrait or landscape, with margins. Every
/// measure of the printout layer is in millimetres.
struct PageSetup {
    enum class Orientation { Portrait, Landscape };

    Orientation orientation = Orientation::Portrait;
    QMarginsF margins{10.0, 10.0, 10.0, 10.0}; ///< left, top, right, bottom

    /// 210 × 297 in portrait, 297 × 210 in landscape.
    QSizeF paperSize() const
    {
        return orientation == Orientation::Portrait ? QSizeF(210.0, 297.0) : QSizeF(297.0, 210.0);
    }
    /// The paper less its margins: where bands are placed.
    QRectF contentRect() const { return QRectF(QPointF(0, 0), paperSize()).marginsRemoved(margins); }
    /// The paper as printers and PDF writers take it: A4 in this orientation,
    /// no device margins (the report keeps its own).
    QPageLayout pageLayout() const
    {
        return QPageLayout(QPageSize(QPageSize::A4),
                           orientation == Orientation::Portrait ? QPageLayout::Portrait
                                                                : QPageLayout::Landscape,
                           QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    }
};

} // namespace tvx::print
