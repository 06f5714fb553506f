#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace tvx::print {
struct PreparedReport;
}

/// What a reader of a signed document would stop at, found in the document's
/// text: a number with float noise, a placeholder left unfilled, markup
/// printed literally, an uncertainty with no number, a sentence announcing a
/// table that does not follow, a heading left alone at the foot of a page.
namespace tvx::test {

/// One paragraph of an RTF document as a word processor shows it: its text
/// (a table cell is a paragraph of its own) and what it is.
struct RtfParagraph {
    QString text;
    bool inTable = false;      ///< a cell of a table (\intbl)
    bool keepWithNext = false; ///< \keepn: a heading or a table's title
    bool section = false;      ///< a section heading (styles \s1, \s2)
    bool heading = false; ///< a section heading, a kept line outside tables or a cell of a table's head row
    bool running = false; ///< in a running header or footer
};

/// The paragraphs of an RTF document in reading order; `rtf` is the file's
/// bytes (cp1250, Polish letters escaped or not).
QList<RtfParagraph> rtfParagraphs(const QByteArray& rtf);

/// The faults of the text lines of a document, each named with its line:
/// more than six digits after a decimal comma, an unfilled "<NAME>", markup
/// ("<sub>", "&lt;", "\par") printed as text, an uncertainty with no number
/// ("(±)", "± )"), a unit after a word where its value was empty ("w pyle
/// całkowitym  %"), or two sentences run together ("pyłu.Pył").
QStringList textFaults(const QStringList& lines);

/// A paragraph announcing a table below it ("… w tabeli poniżej.") with no
/// table before the next heading.
QStringList announcementFaults(const QList<RtfParagraph>& paragraphs);

/// A heading or a table's head that is the last thing on a page of a
/// laid-out printout, above its page footer.
QStringList headingAtPageFootFaults(const print::PreparedReport& report);

/// The same for a document laid out by a word processor: `pages` are the
/// text lines of each page (pdftotext), `headings` the texts of the kept
/// paragraphs of its RTF. Lines that repeat on most pages (running headers
/// and footers) are not body text.
QStringList headingAtPageFootFaults(const QList<QStringList>& pages, const QStringList& headings);

/// The pages of a PDF file as text lines, in reading order; empty when
/// pdftotext is not installed.
QList<QStringList> pdfPages(const QString& pdf);

} // namespace tvx::test
