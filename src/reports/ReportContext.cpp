#include "reports/ReportContext.h"

#include "reports/ReportDocument.h"
#include "reports/ReportSettings.h"

namespace tvx::reports {

void ReportContext::stage(const QString& text) const
{
    if (progress.stageStarted)
        progress.stageStarted(text);
}

void ReportContext::done() const
{
    if (progress.stageDone)
        progress.stageDone();
}

void ReportContext::percent(int value) const
{
    if (progress.percent)
        progress.percent(value);
}

void ReportContext::sectionBreak(bool portrait)
{
    const bool header = settings.general().flag(QStringLiteral("OpisNaglowek"));
    const bool footer = settings.general().flag(QStringLiteral("OpisStopka"));
    const QString stem = portrait ? QStringLiteral("ENDPSTR") : QStringLiteral("ENDPOZ");
    const QString variant = header && footer ? QStringLiteral("NIS")
                            : header         ? QStringLiteral("N")
                            : footer         ? QStringLiteral("S")
                                             : QString();
    // Processed even without header and footer, so the settings' margins reach every section.
    doc.fragment(stem + variant + QStringLiteral(".rtf"), body(0));
}

} // namespace tvx::reports
