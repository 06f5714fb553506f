#pragma once

#include "platform/print/TextStyle.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace tvx::print {
class Report;
}

namespace tvx::measure {

/// One cell position of a line layout, in millimetres from the left margin.
struct LineCell {
    double x = 0;
    double width = 0;
    print::TextStyle style = {};
    bool rich = false; ///< the text is markup with sub- and superscripts
};

/// How the lines of one kind are printed: their cells, a minimum height,
/// frames around every cell, whether such a line begins a new page and
/// whether it keeps with the line after it.
struct LineLayout {
    QList<LineCell> cells;
    double height = 5;
    bool framed = false;
    bool newPage = false;
    /// A heading or a table's head: it stays on the page of the line after it.
    bool keepWithNext = false;
};

/// A printout as a sequence of lines, each printed with one of a few
/// layouts: the measurement protocols and cards are built this way, the
/// shared parts by the skeletons and the domain's results by the domain.
/// Lines stretch to hold wrapped text; cell frames grow with them.
class LineDocument {
public:
    /// Registers a layout; the returned id is used when adding lines.
    int addLayout(const LineLayout& layout);
    /// Appends a line printed with layout `layout`; missing cells print empty.
    void add(int layout, const QStringList& cells);

    const QList<LineLayout>& layouts() const { return layouts_; }
    int lineCount() const { return int(lines_.size()); }
    int layoutOf(int line) const { return lines_[line].layout; }
    const QStringList& cellsOf(int line) const { return lines_[line].cells; }

    /// Texts printed at the bottom of every page, one per line, under "Strona: n".
    QStringList footer;

    /// The report of these lines, with title `title` (the document is moved into it).
    static std::unique_ptr<print::Report> toReport(const QString& title, LineDocument document);

private:
    struct Line {
        int layout;
        QStringList cells;
    };
    QList<LineLayout> layouts_;
    QList<Line> lines_;
};

} // namespace tvx::measure
