#pragma once

#include "PageItem.h"

#include <QList>

namespace tvx::print {

/// One page of a prepared report: its number (1-based) and its items in the
/// order they were placed.
struct LaidOutPage {
    int number = 0;
    QList<PageItem> items;
};

} // namespace tvx::print
