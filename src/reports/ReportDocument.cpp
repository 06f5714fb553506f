#include "reports/ReportDocument.h"

namespace tvx::reports {

ReportDocument::ReportDocument(rtf::PolishEscaper escaper, rtf::TemplateStyle style,
                               QString templatesDirectory)
    : writer_(std::move(escaper), std::move(style), std::move(templatesDirectory))
{
}

void ReportDocument::fragment(const QString& name, const rtf::Placeholders& values)
{
    used_.append(name);
    writer_.fragment(name, values);
}

void ReportDocument::copy(const QString& name)
{
    used_.append(name);
    writer_.copy(name);
}

void ReportDocument::emptyParagraphs(int count)
{
    writer_.emptyParagraphs(count);
}

void ReportDocument::paragraph(const QString& text)
{
    // Its own paragraph properties: after a table row the document's state is
    // still "in a table", which would pull a bare paragraph into the table.
    writer_.rtf(QStringLiteral("{\\pard\\plain\\s0\\ql\\sb120\\sa120\\f16\\fs22\\lang1045 ") +
                escaper().escapeText(text) + QStringLiteral("\\par}"));
}

} // namespace tvx::reports
