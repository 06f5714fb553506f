#include "LineDocument.h"

#include "platform/print/Report.h"

namespace tvx::measure {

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

    const double width = report->bandWidth();
    print::Band& footer = report->pageFooter(6 + 4.5 * doc->footer.size());
    footer.line(0, 1, width, 1);
    footer.pageNumber(0, 1.5, width, 4.5, {.size = 8}, QStringLiteral("Strona: %1 / %2"));
    for (int i = 0; i < doc->footer.size(); ++i)
        footer.text(0, 6 + 4.5 * i, width, 4.5, doc->footer[i], {.size = 8});
    return report;
}

} // namespace tvx::measure
