#pragma once

#include "LaidOutPage.h"
#include "PageSetup.h"
#include "TextOverflow.h"

#include <QList>
#include <QString>

namespace tvx::print {

/// A report laid out into pages: what the preview shows, the printer prints,
/// the PDF holds and the text dump writes. A value; it keeps no link to the
/// report or its data.
struct PreparedReport {
    QString title;
    PageSetup page;
    QList<LaidOutPage> pages;
    /// The texts that do not fit where the report put them (see TextFit), in
    /// page order; empty for a report that prints as designed.
    QList<TextOverflow> overflows;

    int pageCount() const { return int(pages.size()); }
};

} // namespace tvx::print
