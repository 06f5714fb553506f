#include "ReportLines.h"

#include "platform/print/RichText.h"
#include "platform/print/TextMetrics.h"

#include <algorithm>
#include <cmath>

namespace tvx::measure {

namespace {
constexpr double kLabelWidth = 55.0;
constexpr double kMaxLabelWidth = ReportLines::kWidth / 2;
const print::TextStyle kLabelStyle{.size = 9, .bold = true};
const print::TextStyle kValueStyle{.size = 9};
} // namespace

ReportLines::ReportLines(LineDocument& document) : doc_(document)
{
    // Titles and headings keep with what they head, never ending a page alone.
    title_ = doc_.addLayout(
        {.cells = {{0, kWidth, {.size = 14, .bold = true, .align = Qt::AlignHCenter | Qt::AlignTop}}},
         .height = 8,
         .keepWithNext = true});
    subtitle_ =
        doc_.addLayout({.cells = {{0, kWidth, {.size = 11, .align = Qt::AlignHCenter | Qt::AlignTop}}},
                        .height = 7,
                        .keepWithNext = true});
    heading_ = doc_.addLayout(
        {.cells = {{0, kWidth, {.size = 10, .bold = true}, true}}, .height = 7, .keepWithNext = true});
    labelValue_ = doc_.addLayout(
        {{{0, kLabelWidth, kLabelStyle, true}, {kLabelWidth, kWidth - kLabelWidth, kValueStyle}}, 5});
    text_ = doc_.addLayout({{{kLabelWidth, kWidth - kLabelWidth, {.size = 9}}}, 5});
}

void ReportLines::title(const QString& text)
{
    doc_.add(title_, {text});
}

void ReportLines::subtitle(const QString& text)
{
    doc_.add(subtitle_, {text});
}

void ReportLines::heading(const QString& markup)
{
    doc_.add(heading_, {markup});
}

void ReportLines::labelValue(const QString& label, const QString& value)
{
    doc_.add(labelLayout(label), {label, value});
}

int ReportLines::labelLayout(const QString& label)
{
    double needed = 0;
    for (const print::RichText::Line& line : print::RichText::parse(label))
        needed = std::max(needed, print::RichText::width(line, kLabelStyle));
    needed += 2 * print::TextMetrics::kTextPadding;
    if (needed <= kLabelWidth)
        return labelValue_;
    const int width = int(std::min(std::ceil(needed), kMaxLabelWidth));
    if (const auto it = wideLabels_.constFind(width); it != wideLabels_.constEnd())
        return *it;
    const int id = doc_.addLayout(
        {{{0, double(width), kLabelStyle, true}, {double(width), kWidth - width, kValueStyle}}, 5});
    wideLabels_.insert(width, id);
    return id;
}

void ReportLines::text(const QString& text)
{
    doc_.add(text_, {text});
}

int ReportLines::tableLayout(const QList<double>& widths, bool header, bool rich)
{
    // Every position asks for the same tables: one layout each, not one per position.
    QString key = QStringLiteral("%1%2").arg(int(header)).arg(int(rich));
    for (double w : widths)
        key += QLatin1Char(';') + QString::number(w);
    if (const auto it = tables_.constFind(key); it != tables_.constEnd())
        return *it;
    LineLayout layout;
    layout.framed = true;
    layout.height = 5;
    layout.keepWithNext = header; // a table's head stays with its first row
    double x = 0;
    for (double w : widths) {
        layout.cells.append(
            {x, w, {.size = 8, .bold = header, .align = Qt::AlignHCenter | Qt::AlignVCenter}, rich});
        x += w;
    }
    const int id = doc_.addLayout(layout);
    tables_.insert(key, id);
    return id;
}

QString escapeMarkup(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    out.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    return out;
}

} // namespace tvx::measure
