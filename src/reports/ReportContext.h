#pragma once

#include "platform/rtf/Placeholders.h"
#include "reports/ReportProgress.h"

#include <functional>

namespace tvx::reports {

class ReportDocument;
class ReportSettings;
class TDMSprawozdanie;

/// The state of one assembly run that the table writers share: the data
/// module, the settings, the document, the progress, and the table counter.
/// Made afresh for every run, so nothing of an earlier run carries over.
struct ReportContext {
    ReportContext(TDMSprawozdanie& d, const ReportSettings& s, ReportDocument& document,
                  const ReportProgress& p)
        : data(d), settings(s), doc(document), progress(p)
    {
    }

    TDMSprawozdanie& data;
    const ReportSettings& settings;
    ReportDocument& doc;
    const ReportProgress& progress;

    /// The number the next result table gets ("<NRTABELI>").
    int tableCounter = 1;
    /// The result tables written, for "<TABEL>" (0 until they are written).
    int tablesWritten = 0;
    /// The body substitution for section number `n` (set by the assembler).
    std::function<rtf::Placeholders(int n)> body;

    void stage(const QString& text) const;
    void done() const;
    void percent(int value) const;

    /// Ends the current section and starts one with the given orientation and
    /// the running header and footer the settings ask for (ENDPSTR... for
    /// portrait, ENDPOZ... for landscape).
    void sectionBreak(bool portrait);
};

} // namespace tvx::reports
