#include "LineDocument.h"

#include "platform/print/Report.h"
#include "platform/print/TextMetrics.h"

#include <algorithm>

namespace tvx::measure {

namespace {
constexpr double kNoteHeight = 4.5;
}

int LineDocument::addLayout(const LineLayout& layout)
{
    layouts_.append(layout);
    return int(layouts_.size()) - 1;
}

void LineDocument::add(int layout, const QStringList& cells)
{
    lines_.append({layout, cells});
}

std::unique_ptr<print::Report> LineDocument::toReport(const QString& title, LineDocument document)
{
    auto report = std::make_unique<print::Report>(title);
    auto doc = std::make_shared<LineDocument>(std::move(document));
    auto current = std::make_shared<int>(0);
    report->setRows(doc->lineCount(), [current](int row) { *current = row; });

    for (int id = 0; id < doc->layouts().size(); ++id) {
        const LineLayout& layout = doc->layouts()[id];
        print::Band& band = report->detail(layout.height).setStretch();
        band.setCondition(
            [doc, current, id] { return doc->lineCount() > 0 && doc->layoutOf(*current) == id; });
        band.setNewPageBefore(layout.newPage);
        band.setKeepWithNext(layout.keepWithNext);
        for (int c = 0; c < layout.cells.size(); ++c) {
            const LineCell& cell = layout.cells[c];
            print::TextStyle style = cell.style;
            style.frame = layout.framed;
            style.wordWrap = true;
            const auto text = [doc, current, c]() -> QString { return doc->cellsOf(*current).value(c); };
            print::BandItem& item = cell.rich
                                        ? band.richText(cell.x, 0, cell.width, layout.height, text, style)
                                        : band.text(cell.x, 0, cell.width, layout.height, text, style);
            if (layout.framed)
                item.setStretchWithBand();
        }
    }

    // The notes under "Strona:" wrap to the page width; the footer keeps room for all their lines.
    const double width = report->bandWidth();
    const print::TextStyle noteStyle{.size = 8, .wordWrap = true};
    QList<double> noteHeights;
    double footerHeight = 6;
    for (const QString& note : std::as_const(doc->footer)) {
        const auto lines = print::TextMetrics::wrap(note, noteStyle, width - 2 * print::TextMetrics::kTextPadding);
        noteHeights << std::max(kNoteHeight, double(lines.size()) * print::TextMetrics::lineHeight(noteStyle));
        footerHeight += noteHeights.last();
    }
    print::Band& footer = report->pageFooter(footerHeight);
    footer.line(0, 1, width, 1);
    footer.pageNumber(0, 1.5, width, kNoteHeight, {.size = 8}, QStringLiteral("Strona: %1 / %2"));
    double y = 6;
    for (int i = 0; i < doc->footer.size(); ++i) {
        footer.text(0, y, width, noteHeights[i], doc->footer[i], noteStyle);
        y += noteHeights[i];
    }
    return report;
}

} // namespace tvx::measure
