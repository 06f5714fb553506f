#pragma once

#include "BandItem.h"

#include <QImage>

#include <deque>
#include <functional>

namespace tvx::data {
class DataSet;
}

namespace tvx::print {

enum class BandKind { Title, PageHeader, GroupHeader, Detail, GroupFooter, Summary, PageFooter };

/// A horizontal strip of a report, printed as a whole (a band never splits
/// across pages). Its height is fixed, or with `setStretch` grows to hold its
/// tallest item, e.g. a word-wrapped text. Items are added with the helpers
/// below; each returns the item so that it can be adjusted further. Item
/// references stay valid while the band lives.
class Band {
public:
    Band(BandKind kind, double heightMm) : kind_(kind), height_(heightMm) {}

    BandKind kind() const { return kind_; }
    double height() const { return height_; }

    /// The band grows to hold its items (word-wrapped texts keep all their lines).
    /// A band that does not stretch cuts wrapped text to the lines its items hold.
    Band& setStretch(bool on = true)
    {
        stretch_ = on;
        return *this;
    }
    bool stretches() const { return stretch_; }

    /// The band prints only when `condition` holds, asked each time it would print.
    Band& setCondition(std::function<bool()> condition)
    {
        condition_ = std::move(condition);
        return *this;
    }
    bool conditionHolds() const { return !condition_ || condition_(); }

    /// The band prints only the first time it would print: a group footer so
    /// marked prints after the first group only, a page header on page 1 only.
    Band& setOnceAfterFirstGroup(bool on = true)
    {
        once_ = on;
        return *this;
    }
    bool once() const { return once_; }

    /// The band always begins a new page, unless nothing but page headers and
    /// title bands is on the current page yet. On a Detail band this gives one
    /// page per record (the first record follows the title); on a group header,
    /// one page per group.
    Band& setNewPageBefore(bool on = true)
    {
        newPage_ = on;
        return *this;
    }
    Band& setPagePerRecord(bool on = true) { return setNewPageBefore(on); }
    bool newPageBefore() const { return newPage_; }

    /// The band stays on the page of the band printed after it: a heading or
    /// a table's head never ends a page alone. When the next band needs a new
    /// page, this band moves there with it (unless it began the page itself).
    Band& setKeepWithNext(bool on = true)
    {
        keepWithNext_ = on;
        return *this;
    }
    bool keepWithNext() const { return keepWithNext_; }

    /// Called when the band is about to print (after its condition held), before
    /// its items are evaluated: the place to add up a running total.
    Band& setBeforePrint(std::function<void()> hook)
    {
        beforePrint_ = std::move(hook);
        return *this;
    }
    void runBeforePrint() const
    {
        if (beforePrint_)
            beforePrint_();
    }

    /// Text in a box at (x, y), w wide and h high.
    BandItem& text(double x, double y, double w, double h, TextSource text, const TextStyle& style = {});
    /// A field of the dataset's current record, shown with its display text.
    BandItem& field(double x, double y, double w, double h, data::DataSet& dataSet, const QString& name,
                    const TextStyle& style = {});
    /// Markup text with sub- and superscripts: "L<sub>EX,8h</sub> [dB]"; with
    /// `wordWrap` in its style it breaks into lines to fit the box, as plain text does.
    BandItem& richText(double x, double y, double w, double h, TextSource markup,
                       const TextStyle& style = {});
    /// The page number, "n / N" unless another pattern is given ("Strona %1 z %2").
    BandItem& pageNumber(double x, double y, double w, double h, const TextStyle& style = {},
                         const QString& pattern = QStringLiteral("%1 / %2"));
    BandItem& line(double x1, double y1, double x2, double y2, double penWidthMm = 0.2);
    BandItem& box(double x, double y, double w, double h, double penWidthMm = 0.2);
    BandItem& picture(double x, double y, double w, double h, const QImage& image);
    BandItem& picture(double x, double y, double w, double h, std::function<QImage()> image);

    const std::deque<BandItem>& items() const { return items_; }

private:
    BandItem& add(BandItem item);

    BandKind kind_;
    double height_;
    bool stretch_ = false;
    bool once_ = false;
    bool newPage_ = false;
    bool keepWithNext_ = false;
    std::function<bool()> condition_;
    std::function<void()> beforePrint_;
    std::deque<BandItem> items_;
};

} // namespace tvx::print
