#pragma once

#include "LineDocument.h"

#include <QMap>

namespace tvx::measure {

/// The standard lines of the measurement protocols and cards on a
/// LineDocument: titles, headings, "label: value" lines and plain text, and
/// tables whose layouts a domain registers with its column widths.
class ReportLines {
public:
    /// The width of the printable area of an A4 portrait page, mm.
    static constexpr double kWidth = 190.0;

    explicit ReportLines(LineDocument& document);

    LineDocument& document() { return doc_; }

    /// A large bold centred line.
    void title(const QString& text);
    /// A centred line under the title.
    void subtitle(const QString& text);
    /// A bold line, with markup.
    void heading(const QString& markup);
    /// A label and its value beside it (the value wraps, the label may carry
    /// markup). The values stand in one column after the labels; a label too
    /// long for that column takes the width it needs (up to half the line,
    /// beyond that it wraps) and its value starts after it.
    void labelValue(const QString& label, const QString& value);
    /// A wrapped line of plain text, indented under the labels.
    void text(const QString& text);

    /// A table layout of columns `widths` (mm, from the left margin), framed.
    /// Header layouts are bold; cells of a `rich` layout carry markup.
    int tableLayout(const QList<double>& widths, bool header, bool rich);
    /// A line of `layout`.
    void row(int layout, const QStringList& cells) { doc_.add(layout, cells); }

private:
    int labelLayout(const QString& label);

    LineDocument& doc_;
    int title_, subtitle_, heading_, labelValue_, text_;
    QMap<QString, int> tables_; ///< layouts already made, by widths and kind
    QMap<int, int> wideLabels_; ///< label layouts wider than the column, by label width
};

/// Program text for a markup cell: '&' and '<' kept as typed.
QString escapeMarkup(const QString& text);

} // namespace tvx::measure
