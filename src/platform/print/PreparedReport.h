#pragma once

#include "LaidOutPage.h"
#include "PageSetup.h"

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

    int pageCount() const { return int(pages.size()); }
};

} // namespace tvx::print
