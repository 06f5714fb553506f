#pragma once

#include "platform/rtf/RtfWriter.h"

#include <QString>
#include <QStringList>

namespace tvx::reports {

/// The test report being written: the RTF engine with the record of which
/// fragments were used, in order (what a run did, for the user's progress
/// and for checks of the assembly order).
class ReportDocument {
public:
    ReportDocument(rtf::PolishEscaper escaper, rtf::TemplateStyle style, QString templatesDirectory = {});

    /// Processes fragment `name` with `values` (RtfWriter::fragment).
    void fragment(const QString& name, const rtf::Placeholders& values = {});
    /// Appends fragment `name` unchanged.
    void copy(const QString& name);
    /// Appends `count` empty paragraphs.
    void emptyParagraphs(int count);
    /// Appends one paragraph of `text` in the body font, escaped like database
    /// text (a notice the program writes itself, not a fragment).
    void paragraph(const QString& text);

    /// The fragments used so far, in order of use.
    const QStringList& used() const { return used_; }
    rtf::RtfWriter& writer() { return writer_; }
    const rtf::PolishEscaper& escaper() const { return writer_.escaper(); }

private:
    rtf::RtfWriter writer_;
    QStringList used_;
};

} // namespace tvx::reports
