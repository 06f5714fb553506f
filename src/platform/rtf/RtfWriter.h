#pragma once

#include "platform/rtf/Fragment.h"
#include "platform/rtf/Placeholders.h"
#include "platform/rtf/PolishEscaper.h"
#include "platform/rtf/RtfDocument.h"
#include "platform/rtf/RtfFileStream.h"
#include "platform/rtf/SafeLineCut.h"
#include "platform/rtf/TemplateStyle.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

namespace tvx::rtf {

class RtfTable;

/// Builds one test report from template fragments: the engine the report
/// modules drive. A run is begin(), any number of fragment(), copy(), rtf(),
/// table() and emptyParagraphs() calls, then finish(path).
///
/// Processing a fragment walks its lines; for each line:
///  1. the fonts and margins of the TemplateStyle are applied;
///  2. each placeholder with a value is replaced in one pass: text values are
///     escaped, group values (pictures, page numbers) replace the innermost
///     group holding their placeholder, and an embedded table drops that group,
///     ends the line before it, writes the table, and goes on with the text
///     after it as a new line. A group that does not open and close in the
///     same line leaves the placeholder and adds the notice "Wystąpił błąd
///     przetwarzania plików rtf (<element>) sprawozdanie nie będzie wygenerowane
///     poprawnie." to messages();
///  3. the result is cut into lines by SafeLineCut and appended.
///
///     RtfWriter w(PolishEscaper::fromSettings(), style);
///     w.fragment("STARTNS.rtf", firstPage);
///     w.emptyParagraphs(5);
///     w.fragment("TYTULSPRAWOZDANIA.rtf", firstPage);
///     w.finish(path);              // appends "}", checks, writes cp1250
///     for (const QString& m : w.messages()) interaction().inform(m);
class RtfWriter {
public:
    /// `templatesDirectory` empty means tvx::paths::templatesDir() at the time
    /// each fragment is loaded.
    explicit RtfWriter(PolishEscaper escaper, TemplateStyle style = {}, QString templatesDirectory = {});

    void setFragmentEncoding(Fragment::Encoding encoding) { encoding_ = encoding; }
    void setLineLimit(int characters) { lineLimit_ = characters; }

    /// Starts a new document: empties the document, the loaded fragments and
    /// the messages, then notes the escaper's fallback notice, if any. The
    /// constructor has done this for the first run.
    void begin();

    /// Sends the lines of this run (those written so far too) straight to a
    /// temporary file beside `path` instead of keeping them in document(), for
    /// documents of many thousand rows; finish(path) completes that file.
    /// Throws RtfError when the file cannot be created; once per run.
    void streamTo(const QString& path);

    /// Loads `name` and appends its lines processed with `values`.
    /// Throws RtfError when the fragment cannot be loaded.
    void fragment(const QString& name, const Placeholders& values = {});
    /// Appends the lines of `name` unchanged.
    void copy(const QString& name);
    /// Appends RTF written by the program, cut into lines like fragment lines.
    void rtf(const QString& rtf);
    /// Appends `table` (cell texts escaped by this writer's escaper).
    void table(const RtfTable& table);
    /// Appends `count` empty paragraphs "{\f16\fs22 \par }".
    void emptyParagraphs(int count);

    /// Adds a notice for the user (kept once, in order of first appearance).
    void notice(const QString& message);
    /// The notices of this run: processing errors and the escaping fallback.
    const QStringList& messages() const { return messages_; }

    const PolishEscaper& escaper() const { return escaper_; }
    const TemplateStyle& style() const { return style_; }
    const RtfDocument& document() const { return document_; }

    /// Appends the closing "}" and saves the document (RtfDocument::save), or
    /// completes the file streamTo() began, which must be `path`. The
    /// document is emptied whether or not the save succeeds; messages() stay
    /// until the next begin(). Throws RtfError when the save fails.
    void finish(const QString& path);

    /// The notice for an element whose group was not found, e.g. "logo".
    static QString processingError(const QString& element);

private:
    struct Hit {
        qsizetype pos;
        qsizetype length;
        const Placeholders::Value* value;
    };

    const QStringList& load(const QString& name);
    const QStringList& styled(const QString& name);
    void processLine(const QString& line, const Placeholders& values);
    QList<Hit> findPlaceholders(const QString& line, const Placeholders& values) const;
    QString substituted(const QString& line, qsizetype from, qsizetype to, const QList<Hit>& hits) const;
    QString render(const Placeholders::Value& value) const;
    void appendCut(const QString& rtf);
    /// Where every line goes: the document, or the file of streamTo().
    void output(const QString& rtf);
    /// The same for a line known to hold no line break.
    void outputLine(const QString& line);

    PolishEscaper escaper_;
    TemplateStyle style_;
    QString directory_;
    Fragment::Encoding encoding_ = Fragment::Encoding::Auto;
    int lineLimit_ = SafeLineCut::defaultLimit;
    RtfDocument document_;
    std::unique_ptr<RtfFileStream> stream_;
    QStringList messages_;
    QHash<QString, QStringList> loaded_;
    QHash<QString, QStringList> styled_; ///< loaded_ with the style applied
};

} // namespace tvx::rtf
