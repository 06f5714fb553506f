#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tvx::rtf {

class PolishEscaper;

/// The content of one table cell: plain text (escaped when written) or RTF
/// written by the program ("L{\sub EX,8h}").
struct RtfCell {
    QString content;
    bool isRtf = false;
    bool bold = false;

    RtfCell() = default;
    RtfCell(QString text) : content(std::move(text)) {}
    RtfCell(const char* text) : content(QString::fromUtf8(text)) {}
    static RtfCell rtf(QString rtf) { return RtfCell{std::move(rtf), true}; }
    static RtfCell strong(QString text) { return RtfCell{std::move(text), false, true}; }

private:
    RtfCell(QString c, bool r, bool b = false) : content(std::move(c)), isRtf(r), bold(b) {}
};

/// A simple RTF table: fixed column widths, optional single borders, an
/// optional bold header row repeated at the top of every page, one font.
///
///     RtfTable t({600, 4000, 1800});
///     t.setAlignments({RtfTable::Align::Center, RtfTable::Align::Left, RtfTable::Align::Right});
///     t.addHeaderRow({"Lp.", "Stanowisko", RtfCell::rtf("L{\\sub EX,8h} [dB]")});
///     t.addRow({"1", position, formats::fixed(lex, 1)});
///     writer.table(t);
class RtfTable {
public:
    enum class Align { Left, Center, Right };

    /// One column per width, in twips (567 twips = 1 cm).
    explicit RtfTable(QList<int> columnWidthsTwips);

    /// Per column; missing columns are left-aligned.
    RtfTable& setAlignments(QList<Align> alignments);
    /// Single 0,5 pt borders around every cell (on by default).
    RtfTable& setBorders(bool on);
    /// Font number in the document's font table and size in half-points
    /// (default \f16, 10 pt).
    RtfTable& setFont(int fontNumber, int halfPoints);
    /// Distance of the table from the left margin, twips.
    RtfTable& setLeftIndent(int twips);

    /// A bold row repeated at the top of each page the table runs onto.
    RtfTable& addHeaderRow(QList<RtfCell> cells);
    /// A body row; missing cells are empty, extra cells are an error.
    RtfTable& addRow(QList<RtfCell> cells);

    int columnCount() const { return int(widths_.size()); }
    int rowCount() const { return int(rows_.size()); }

    /// The table as RTF lines, one group holding all rows, cell texts escaped
    /// by `escaper`. No lines for a table without rows.
    QStringList lines(const PolishEscaper& escaper) const;

private:
    struct Row {
        QList<RtfCell> cells;
        bool header = false;
    };
    QString rowDefinition(bool header) const;

    QList<int> widths_;
    QList<Align> alignments_;
    QList<Row> rows_;
    bool borders_ = true;
    int font_ = 16;
    int halfPoints_ = 20;
    int leftIndent_ = 0;
};

} // namespace tvx::rtf
