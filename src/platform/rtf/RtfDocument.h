#pragma once

#include "platform/rtf/RtfScanner.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tvx::rtf {

/// A report being built: a list of RTF lines, written once at the end.
class RtfDocument {
public:
    void clear() { lines_.clear(); }
    bool isEmpty() const { return lines_.isEmpty(); }
    const QStringList& lines() const { return lines_; }

    /// Appends `rtf` as one line, or as several when it holds line breaks
    /// (CR LF, LF or CR).
    void append(const QString& rtf);
    void append(const QStringList& lines);
    /// Appends `line`, which holds no line break, as it is.
    void appendLine(const QString& line) { lines_.append(line); }

    /// The lines joined by CR LF, with a final CR LF.
    QString text() const;
    /// Whether the lines form one whole, balanced RTF document.
    RtfCheck check() const;
    /// The cp1250 bytes of text(), characters outside cp1250 as "\uN?".
    QByteArray encoded() const;

    /// Checks the document and writes it to `path` through a temporary file
    /// that replaces `path` only when complete, so a failure leaves whatever
    /// was there before. Throws RtfError (Polish, naming the file) when the
    /// document is not balanced or the file cannot be written.
    void save(const QString& path) const;

private:
    QStringList lines_;
};

} // namespace tvx::rtf
