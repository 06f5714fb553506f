#include "Report.h"

#include <stdexcept>

namespace tvx::print {

Band& Report::addBand(BandKind kind, double heightMm)
{
    if (kind == BandKind::GroupHeader || kind == BandKind::GroupFooter)
        throw std::logic_error("group bands belong to a ReportGroup: use Report::addGroup");
    bands_.emplace_back(kind, heightMm);
    return bands_.back();
}

ReportGroup& Report::addGroup(std::function<QVariant()> key)
{
    groups_.emplace_back(std::move(key));
    return groups_.back();
}

QList<const Band*> Report::bands(BandKind kind) const
{
    QList<const Band*> out;
    for (const Band& b : bands_)
        if (b.kind() == kind)
            out << &b;
    return out;
}

} // namespace tvx::print
