/*
 * Turns column widths and rows into the RTF lines of one table. The constructor rejects an empty
 * width list or a width that is not positive, and the setters and row adders return the table for
 * chaining. lines() writes an opening brace, then for each row its row definition, one line per
 * column and "\row", and finally a line that leaves the table and closes the group.
 */
#include "platform/rtf/RtfTable.h"

#include "platform/rtf/PolishEscaper.h"

#include <stdexcept>

namespace tvx::rtf {

namespace {

constexpr int cellGap = 70; // half the space between cell texts, twips

const char* alignWord(RtfTable::Align a)
{
    switch (a) {
    case RtfTable::Align::Center:
        return "\\qc";
    case RtfTable::Align::Right:
        return "\\qr";
    default:
        return "\\ql";
    }
}

} // namespace

RtfTable::RtfTable(QList<int> columnWidthsTwips) : widths_(std::move(columnWidthsTwips))
{
    if (widths_.isEmpty())
        throw std::invalid_argument("RtfTable needs at least one column");
    for (int w : widths_)
        if (w <= 0)
            throw std::invalid_argument("RtfTable column widths must be positive");
}

RtfTable& RtfTable::setAlignments(QList<Align> alignments)
{
    alignments_ = std::move(alignments);
    return *this;
}

RtfTable& RtfTable::setBorders(bool on)
{
    borders_ = on;
    return *this;
}

RtfTable& RtfTable::setFont(int fontNumber, int halfPoints)
{
    font_ = fontNumber;
    halfPoints_ = halfPoints;
    return *this;
}

RtfTable& RtfTable::setLeftIndent(int twips)
{
    leftIndent_ = twips;
    return *this;
}

RtfTable& RtfTable::addHeaderRow(QList<RtfCell> cells)
{
    if (cells.size() > widths_.size())
        throw std::invalid_argument("RtfTable row has more cells than columns");
    rows_.append({std::move(cells), true});
    return *this;
}

RtfTable& RtfTable::addRow(QList<RtfCell> cells)
{
    if (cells.size() > widths_.size())
        throw std::invalid_argument("RtfTable row has more cells than columns");
    rows_.append({std::move(cells), false});
    return *this;
}

QString RtfTable::rowDefinition(bool header) const
{
    // The cell edges are right positions added up from the left indent: with indent 0 and widths
    // {600, 4000, 1800} the cells end at \cellx600, \cellx4600 and \cellx6400.
    QString def = QStringLiteral("\\trowd\\trgaph%1\\trleft%2").arg(cellGap).arg(leftIndent_);
    if (header)
        def += QLatin1String("\\trhdr");
    int right = leftIndent_;
    for (int w : widths_) {
        right += w;
        def += QLatin1String("\n");
        if (borders_)
            def += QLatin1String("\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10"
                                 "\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10");
        def += QStringLiteral("\\clvertalc\\cellx%1").arg(right);
    }
    return def;
}

QStringList RtfTable::lines(const PolishEscaper& escaper) const
{
    if (rows_.isEmpty())
        return {};
    QStringList out{QStringLiteral("{")};
    for (const Row& row : rows_) {
        // A line break goes before each cell's words in the definition, so every column's border
        // and edge words land on an output line of their own.
        out.append(rowDefinition(row.header).split(u'\n'));
        for (int c = 0; c < widths_.size(); ++c) {
            // Columns beyond the row's cells are written as empty cells, so every row has one cell
            // per width.
            const RtfCell cell = c < row.cells.size() ? row.cells.at(c) : RtfCell();
            const QString content = cell.isRtf ? cell.content : escaper.escapeText(cell.content);
            const bool bold = row.header || cell.bold;
            const Align align = c < alignments_.size() ? alignments_.at(c) : Align::Left;
            // Each cell resets paragraph and character formatting, and its text sits in its own
            // group so the bold word ends with it.
            out.append(QStringLiteral("\\pard\\plain\\intbl%1\\f%2\\fs%3 {%4%5}\\cell")
                           .arg(QLatin1String(alignWord(align)))
                           .arg(font_)
                           .arg(halfPoints_)
                           .arg(bold ? QStringLiteral("\\b ") : QString(), content));
        }
        out.append(QStringLiteral("\\row"));
    }
    out.append(QStringLiteral("\\pard\\plain}"));
    return out;
}

} // namespace tvx::rtf
