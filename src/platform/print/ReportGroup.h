#pragma once

#include "Band.h"

#include <QVariant>

#include <deque>
#include <functional>

namespace tvx::print {

/// One level of grouping: consecutive data rows with the same key form a group.
/// Its header bands print before the first row of each group, its footer bands
/// after the last row (evaluated while that last row is current).
class ReportGroup {
public:
    explicit ReportGroup(std::function<QVariant()> key) : key_(std::move(key)) {}

    /// The group's key for the current data row.
    QVariant key() const { return key_ ? key_() : QVariant(); }

    Band& header(double heightMm)
    {
        headers_.emplace_back(BandKind::GroupHeader, heightMm);
        return headers_.back();
    }
    Band& footer(double heightMm)
    {
        footers_.emplace_back(BandKind::GroupFooter, heightMm);
        return footers_.back();
    }

    const std::deque<Band>& headers() const { return headers_; }
    const std::deque<Band>& footers() const { return footers_; }

private:
    std::function<QVariant()> key_;
    std::deque<Band> headers_;
    std::deque<Band> footers_;
};

} // namespace tvx::print
