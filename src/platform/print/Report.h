#pragma once

#include "Band.h"
#include "PageSetup.h"
#include "ReportData.h"
#include "ReportGroup.h"

#include <QString>
#include <QVariant>

#include <deque>
#include <functional>

namespace tvx::print {

/// A banded report: page setup, bands and the rows they are printed for.
/// The layout prints, in this order: on every page the page headers at the top
/// and the page footers at the bottom; once, the title bands; for every data
/// row the headers of the groups that begin there, the detail bands, and the
/// footers of the groups that end there (innermost first); at the end the
/// summary bands. Bands of one kind print in the order they were added.
///
///     Report r(QStringLiteral("Karta pomiarowa"));
///     r.setData(ReportData::of(query));
///     r.pageHeader(12).text(0, 0, 190, 8, QStringLiteral("Karta"), {.size = 14, .bold = true});
///     r.detail(6).field(0, 0, 40, 6, query, QStringLiteral("Wynik"));
///     r.pageFooter(8).pageNumber(150, 2, 40, 5, {.align = Qt::AlignRight});
class Report {
public:
    explicit Report(QString title = {}) : title_(std::move(title)) {}

    /// The report's title, shown in the preview's status line and the PDF's properties.
    const QString& title() const { return title_; }
    void setTitle(const QString& title) { title_ = title; }

    PageSetup& page() { return page_; }
    const PageSetup& page() const { return page_; }
    void setLandscape(bool on = true)
    {
        page_.orientation = on ? PageSetup::Orientation::Landscape : PageSetup::Orientation::Portrait;
    }

    void setData(ReportData data) { data_ = std::move(data); }
    /// Shorthands: the rows of an open dataset; `count` rows told to `onRow`.
    void setData(data::DataSet& dataSet) { data_ = ReportData::of(dataSet); }
    void setRows(int count, std::function<void(int)> onRow = {})
    {
        data_ = ReportData::rows(count, std::move(onRow));
    }
    ReportData& data() { return data_; }

    /// Adds a band of a kind other than the group kinds (use addGroup for those).
    Band& addBand(BandKind kind, double heightMm);
    Band& titleBand(double heightMm) { return addBand(BandKind::Title, heightMm); }
    Band& pageHeader(double heightMm) { return addBand(BandKind::PageHeader, heightMm); }
    Band& detail(double heightMm) { return addBand(BandKind::Detail, heightMm); }
    Band& summary(double heightMm) { return addBand(BandKind::Summary, heightMm); }
    /// Page footers keep their height: the space is kept free on every page.
    Band& pageFooter(double heightMm) { return addBand(BandKind::PageFooter, heightMm); }

    /// A new, inner grouping level keyed by `key`, evaluated on each data row.
    ReportGroup& addGroup(std::function<QVariant()> key);

    /// The bands of one kind in the order added (group bands are in groups()).
    QList<const Band*> bands(BandKind kind) const;
    const std::deque<ReportGroup>& groups() const { return groups_; }

    /// The width available to bands: the paper less the side margins.
    double bandWidth() const { return page_.contentRect().width(); }

private:
    QString title_;
    PageSetup page_;
    ReportData data_;
    std::deque<Band> bands_;
    std::deque<ReportGroup> groups_;
};

} // namespace tvx::print
