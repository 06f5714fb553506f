#include "ReportLayout.h"

#include "BandEvaluator.h"
#include "TextFit.h"

#include <QSet>

namespace tvx::print {

namespace {

constexpr double kEpsilon = 0.01;

class LayoutRun {
public:
    explicit LayoutRun(Report& report) : report_(report), content_(report.page().contentRect())
    {
        out_.title = report.title();
        out_.page = report.page();
        double footers = 0;
        for (const Band* b : report.bands(BandKind::PageFooter))
            footers += b->height();
        bodyBottom_ = content_.bottom() - footers;
    }

    PreparedReport run()
    {
        startPage();
        putAll(report_.bands(BandKind::Title));
        rows();
        putAll(report_.bands(BandKind::Summary));
        finishPage();
        numberPages();
        for (const LaidOutPage& page : std::as_const(out_.pages))
            out_.overflows << TextFit::check(page, out_.page);
        return std::move(out_);
    }

private:
    struct PendingNumber {
        int page;
        int item;
        QString pattern;
    };

    // Puts the dataset back on its record however the walk ends.
    struct RestoreData {
        ReportData& data;
        ~RestoreData() { data.restore(); }
    };

    bool mayPrint(const Band& band) const
    {
        if (band.once() && printed_.contains(&band))
            return false;
        return band.conditionHolds();
    }

    void putAll(const QList<const Band*>& bands)
    {
        for (const Band* b : bands)
            put(*b);
    }
    template <typename Bands> void putEach(const Bands& bands)
    {
        for (const Band& b : bands)
            put(b);
    }

    void put(const Band& band)
    {
        if (!mayPrint(band))
            return;
        band.runBeforePrint();
        if (band.newPageBefore() && pastTitle_) {
            kept_.clear();
            newPage();
        }
        const BandEvaluator::Result e = BandEvaluator::evaluate(band);
        if (bodyUsed_ && y_ + e.height > bodyBottom_ + kEpsilon)
            newPageTakingKeptBands();
        const int first = int(out_.pages.last().items.size());
        const double top = y_;
        place(e, y_);
        y_ += e.height;
        bodyUsed_ = true;
        pastTitle_ = pastTitle_ || band.kind() != BandKind::Title;
        printed_.insert(&band);
        if (band.keepWithNext())
            kept_.append({e, first, top});
        else
            kept_.clear();
    }

    // The bands that keep with the next one move to the new page with it,
    // unless they are all the page holds besides its headers.
    void newPageTakingKeptBands()
    {
        QList<Kept> moving;
        if (!kept_.isEmpty() && kept_.first().top > firstBodyTop_ + kEpsilon)
            moving = kept_;
        kept_.clear();
        if (!moving.isEmpty()) {
            const int page = int(out_.pages.size()) - 1;
            out_.pages.last().items.resize(moving.first().firstItem);
            numbers_.removeIf(
                [&](const PendingNumber& n) { return n.page == page && n.item >= moving.first().firstItem; });
        }
        newPage();
        for (const Kept& k : std::as_const(moving)) {
            place(k.band, y_);
            y_ += k.band.height;
        }
    }

    void rows()
    {
        ReportData& data = report_.data();
        data.first();
        RestoreData restore{data};
        if (data.eof())
            return;
        const auto& groups = report_.groups();
        const QList<const Band*> details = report_.bands(BandKind::Detail);
        QVariantList keys = groupKeys();
        qsizetype changed = 0; // the first group level that begins on this row
        for (;;) {
            for (qsizetype level = changed; level < keys.size(); ++level)
                putEach(groups[size_t(level)].headers());
            putAll(details);
            if (!data.next()) {
                footers(0);
                return;
            }
            const QVariantList nextKeys = groupKeys();
            changed = 0;
            while (changed < keys.size() && keys[changed] == nextKeys[changed])
                ++changed;
            if (changed < keys.size()) {
                // Group footers read the last row of their group.
                data.prior();
                footers(changed);
                data.next();
            }
            keys = nextKeys;
        }
    }

    QVariantList groupKeys() const
    {
        QVariantList keys;
        for (const ReportGroup& g : report_.groups())
            keys << g.key();
        return keys;
    }

    void footers(qsizetype fromLevel)
    {
        const auto& groups = report_.groups();
        for (qsizetype level = qsizetype(groups.size()) - 1; level >= fromLevel; --level)
            putEach(groups[size_t(level)].footers());
    }

    void startPage()
    {
        LaidOutPage page;
        page.number = int(out_.pages.size()) + 1;
        out_.pages << page;
        y_ = content_.top();
        bodyUsed_ = false;
        pastTitle_ = false;
        for (const Band* b : report_.bands(BandKind::PageHeader)) {
            if (!mayPrint(*b))
                continue;
            b->runBeforePrint();
            const BandEvaluator::Result e = BandEvaluator::evaluate(*b);
            place(e, y_);
            y_ += e.height;
            printed_.insert(b);
        }
        firstBodyTop_ = y_;
    }

    void finishPage()
    {
        double y = bodyBottom_;
        for (const Band* b : report_.bands(BandKind::PageFooter)) {
            if (mayPrint(*b)) {
                b->runBeforePrint();
                place(BandEvaluator::evaluate(*b), y);
                printed_.insert(b);
            }
            y += b->height();
        }
    }

    void newPage()
    {
        finishPage();
        startPage();
    }

    void place(const BandEvaluator::Result& e, double top)
    {
        LaidOutPage& page = out_.pages.last();
        const QPointF offset(content_.left(), top);
        const int base = int(page.items.size());
        for (PageItem item : e.items) {
            item.rect.translate(offset);
            item.line.translate(offset);
            page.items << item;
        }
        for (const auto& [index, pattern] : e.pageNumbers)
            numbers_.append({int(out_.pages.size()) - 1, base + index, pattern});
    }

    void numberPages()
    {
        const int count = int(out_.pages.size());
        for (const PendingNumber& n : std::as_const(numbers_))
            out_.pages[n.page].items[n.item].lines =
                QStringList{QString(n.pattern).arg(n.page + 1).arg(count)};
    }

    /// A band placed that keeps with the next: what it printed and where.
    struct Kept {
        BandEvaluator::Result band;
        int firstItem; ///< its first item on the page
        double top;
    };

    Report& report_;
    const QRectF content_;
    double bodyBottom_ = 0;
    double firstBodyTop_ = 0; ///< below the page headers
    QList<Kept> kept_;        ///< the bands at the foot of the page that keep with the next
    double y_ = 0;
    bool bodyUsed_ = false;  ///< a band other than page headers is on the page
    bool pastTitle_ = false; ///< a band other than page headers and title is on the page
    PreparedReport out_;
    QSet<const Band*> printed_;
    QList<PendingNumber> numbers_;
};

} // namespace

PreparedReport ReportLayout::prepare(Report& report)
{
    return LayoutRun(report).run();
}

} // namespace tvx::print
