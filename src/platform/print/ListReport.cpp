#include "ListReport.h"

#include "TextMetrics.h"
#include "platform/data/DataSet.h"

#include <QRegularExpression>

#include <algorithm>

namespace tvx::print {

namespace {

const TextStyle kHeading{.size = 12, .bold = true, .align = Qt::AlignHCenter | Qt::AlignTop};
const TextStyle kAbout{.size = 9};
constexpr double kLineMm = 4.2;
constexpr double kCellFontSize = 7.5;

/// The columns' widths on a line `width` wide: each as asked, but at least
/// as wide as the longest word of its heading (a heading never breaks inside
/// a word); columns wider together than the line give up their room above
/// that least width in proportion.
QList<double> columnWidths(const QList<ListColumn>& columns, const TextStyle& headStyle, double width)
{
    QList<double> widths, least;
    for (const ListColumn& c : columns) {
        double longest = 0;
        for (const QString& word :
             c.heading.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            longest = std::max(longest, TextMetrics::width(word, headStyle));
        least << longest + 2 * TextMetrics::kTextPadding + 0.2;
        widths << std::max(c.width, least.last());
    }
    double total = 0, slack = 0;
    for (qsizetype i = 0; i < widths.size(); ++i) {
        total += widths[i];
        slack += widths[i] - least[i];
    }
    if (total > width && slack > 0) {
        const double share = std::min(1.0, (total - width) / slack);
        for (qsizetype i = 0; i < widths.size(); ++i)
            widths[i] -= (widths[i] - least[i]) * share;
    }
    return widths;
}

} // namespace

std::unique_ptr<Report> listReport(const ListLayout& setup, data::DataSet& rows)
{
    auto report = std::make_unique<Report>(setup.title);
    report->setLandscape(setup.landscape);
    report->setData(rows);
    const double width = report->bandWidth();

    QList<ListColumn> columns = setup.columns;
    if (setup.rowNumbers)
        columns.prepend({QStringLiteral("Lp"), 8, [&rows] { return QString::number(rows.recNo()); },
                         Qt::AlignHCenter});
    const TextStyle headStyle{
        .size = kCellFontSize, .bold = true, .align = Qt::AlignCenter, .wordWrap = true, .frame = true};
    const QList<double> widths = columnWidths(columns, headStyle, width);

    int headingLines = 1;
    int groupLines = 0;
    for (const ListColumn& c : columns) {
        headingLines = std::max(headingLines, int(c.heading.count(QLatin1Char('\n'))) + 1);
        if (!c.group.isEmpty())
            groupLines = std::max(groupLines, int(c.group.count(QLatin1Char('\n'))) + 1);
    }
    const TextStyle cellStyle{.size = kCellFontSize, .wordWrap = true, .frame = true};
    const double groupHeight = 3.6 * groupLines;
    // The title, what the list is of, and the column heads head every page.
    const double top = 9 + kLineMm * double(setup.about.size()) + (setup.about.isEmpty() ? 0 : 2);
    Band& head = report->pageHeader(top + groupHeight + 3.6 * headingLines).setStretch();
    head.text(0, 0, width, 7, setup.heading.isEmpty() ? setup.title : setup.heading, kHeading);
    for (qsizetype i = 0; i < setup.about.size(); ++i)
        head.text(0, 9 + kLineMm * double(i), width, kLineMm, setup.about[i], kAbout);
    Band& row = report->detail(5).setStretch();
    double x = 0;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const ListColumn& c = columns[i];
        const double w = widths[i];
        if (c.group.isEmpty()) {
            head.text(x, top, w, groupHeight + 3.6 * headingLines, c.heading, headStyle).setStretchWithBand();
        } else {
            if (i == 0 || columns[i - 1].group != c.group) {
                double span = 0;
                for (qsizetype j = i; j < columns.size() && columns[j].group == c.group; ++j)
                    span += widths[j];
                head.text(x, top, span, groupHeight, c.group, headStyle);
            }
            head.text(x, top + groupHeight, w, 3.6 * headingLines, c.heading, headStyle).setStretchWithBand();
        }
        TextStyle style = cellStyle;
        style.align = c.align | Qt::AlignTop;
        const auto value = c.value;
        row.text(x, 0, w, 5, [value] { return value ? value() : QString(); }, style).setStretchWithBand();
        x += w;
    }

    Band& footer = report->pageFooter(setup.legend.isEmpty() ? 6 : 11);
    footer.pageNumber(0, 1, 40, 4.5, {.size = 8}, QStringLiteral("Strona: %1 z %2"));
    if (!setup.legend.isEmpty())
        footer.text(0, 6, width, 4.5, setup.legend, {.size = 7.5, .wordWrap = true});
    return report;
}

} // namespace tvx::print
