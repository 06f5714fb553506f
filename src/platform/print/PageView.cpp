#include "PageView.h"

#include "PageRenderer.h"

#include <QPainter>

namespace tvx::print {

PageView::PageView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    updateSize();
}

void PageView::setReport(const PreparedReport* report)
{
    report_ = report;
    index_ = 0;
    updateSize();
    update();
}

void PageView::setPageIndex(int index)
{
    index_ = index;
    update();
}

void PageView::setZoom(int percent)
{
    zoom_ = percent;
    updateSize();
    update();
}

QSizeF PageView::paperPixels(int percent) const
{
    const QSizeF mm = report_ ? report_->page.paperSize() : PageSetup().paperSize();
    const double perMm = logicalDpiX() / 25.4 * percent / 100.0;
    return mm * perMm;
}

QSize PageView::sizeHint() const
{
    return paperPixels(zoom_).toSize() + QSize(2 * kGap, 2 * kGap);
}

void PageView::updateSize()
{
    // The scroll area stretches the view over its viewport; the minimum makes
    // it scroll once the page is larger.
    setMinimumSize(sizeHint());
    updateGeometry();
}

void PageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(128, 128, 128));
    const QSizeF paper = paperPixels(zoom_);
    const QRectF page(std::max<double>(kGap, (width() - paper.width()) / 2), kGap, paper.width(),
                      paper.height());
    painter.fillRect(page.translated(3, 3), QColor(64, 64, 64));
    painter.fillRect(page, Qt::white);
    if (report_ && index_ >= 0 && index_ < report_->pageCount())
        PageRenderer::paint(painter, report_->pages[index_], report_->page, page);
}

} // namespace tvx::print
