#pragma once

#include "Band.h"
#include "PageItem.h"

#include <QList>
#include <QPair>

namespace tvx::print {

/// Evaluates one band for printing: asks its texts and pictures for their
/// current values, breaks word-wrapped texts into lines and works out the
/// band's final height.
class BandEvaluator {
public:
    struct Result {
        double height = 0;     ///< mm: the fixed height, or more for a stretching band
        QList<PageItem> items; ///< relative to the band's top-left corner
        /// Page-number items still to be filled in: item index, pattern.
        QList<QPair<int, QString>> pageNumbers;
    };

    static Result evaluate(const Band& band);
};

} // namespace tvx::print
