#include "PrintOutput.h"

#include "PageRenderer.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace tvx::print {

namespace {

// The paper in device pixels of a device at `resolution` dpi, origin at its corner.
QRectF paperRect(const PageSetup& setup, int resolution)
{
    const QSizeF mm = setup.paperSize();
    return QRectF(0, 0, mm.width() * resolution / 25.4, mm.height() * resolution / 25.4);
}

} // namespace

QList<int> PrintOutput::pageNumbers(int pageCount, int firstPage, int lastPage)
{
    int from = 1, to = pageCount;
    if (firstPage > 0 || lastPage > 0) {
        from = std::max(1, firstPage);
        to = lastPage > 0 ? std::min(pageCount, lastPage) : pageCount;
    }
    QList<int> out;
    for (int n = from; n <= to; ++n)
        out << n;
    return out;
}

bool PrintOutput::print(const PreparedReport& report, QPrinter& printer, int firstPage, int lastPage)
{
    const QList<int> pages = pageNumbers(report.pageCount(), firstPage, lastPage);
    if (pages.isEmpty())
        return false;
    printer.setFullPage(true);
    printer.setPageLayout(report.page.pageLayout());
    if (!report.title.isEmpty())
        printer.setDocName(report.title);
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRectF target = paperRect(report.page, printer.resolution());
    bool firstSheet = true;
    for (int copy = 0; copy < copies; ++copy)
        for (int n : pages) {
            if (!firstSheet)
                printer.newPage();
            firstSheet = false;
            PageRenderer::paint(painter, report.pages[n - 1], report.page, target);
        }
    return painter.end();
}

bool PrintOutput::savePdf(const PreparedReport& report, const QString& path)
{
    {
        // QPdfWriter reports no error of its own; make sure the file can be written first.
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly))
            return false;
    }
    QPdfWriter writer(path);
    writer.setResolution(1200);
    writer.setPageLayout(report.page.pageLayout());
    writer.setTitle(report.title);
    writer.setCreator(QStringLiteral("Tervenix"));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const QRectF target = paperRect(report.page, writer.resolution());
    for (int i = 0; i < report.pageCount(); ++i) {
        if (i > 0)
            writer.newPage();
        PageRenderer::paint(painter, report.pages[i], report.page, target);
    }
    return painter.end();
}

QImage PrintOutput::pageImage(const PreparedReport& report, int index, double dpi)
{
    const QRectF paper = paperRect(report.page, qRound(dpi));
    QImage image(paper.size().toSize(), QImage::Format_RGB32);
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    if (index >= 0 && index < report.pageCount()) {
        QPainter painter(&image);
        PageRenderer::paint(painter, report.pages[index], report.page, paper);
    }
    return image;
}

} // namespace tvx::print
