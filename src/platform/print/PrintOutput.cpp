#include "PrintOutput.h"

#include "PageRenderer.h"
#include "platform/system/SafeFileWriter.h"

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

/// Empty when the file at `path` is a whole PDF document, else what is wrong.
QString pdfProblem(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() < 16)
        return QStringLiteral("dokument PDF jest pusty");
    const QByteArray head = f.read(5);
    f.seek(f.size() - 16);
    if (head != "%PDF-" || !f.read(16).contains("%%EOF"))
        return QStringLiteral("dokument PDF jest niekompletny");
    return {};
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

bool PrintOutput::savePdf(const PreparedReport& report, const QString& path, QString* error)
{
    // Written beside the target and renamed only when complete, so a full
    // disk or a crash never costs the PDF that was there.
    SafeFileWriter file(path);
    bool ok = file.open();
    if (ok) {
        QPdfWriter writer(file.device());
        writer.setResolution(1200);
        writer.setPageLayout(report.page.pageLayout());
        writer.setTitle(report.title);
        writer.setCreator(QStringLiteral("Tervenix"));
        QPainter painter;
        ok = painter.begin(&writer);
        if (ok) {
            const QRectF target = paperRect(report.page, writer.resolution());
            for (int i = 0; i < report.pageCount(); ++i) {
                if (i > 0)
                    writer.newPage();
                PageRenderer::paint(painter, report.pages[i], report.page, target);
            }
            ok = painter.end();
        }
        // QPdfWriter reports no write error of its own: the file itself must
        // be complete, ending with the PDF's end-of-file mark.
        ok = file.commit([ok](const QString& written) { return ok ? pdfProblem(written) : QStringLiteral("nie udało się utworzyć dokumentu PDF"); });
    }
    if (!ok && error)
        *error = file.error();
    return ok;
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
