#pragma once

#include "platform/rtf/RtfScanner.h"
#include "platform/system/SafeFileWriter.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tvx::rtf {

/// A document written to its file while it is being built, for documents
/// too large to hold (a register of tens of thousands of rows). The lines
/// are checked as one document and encoded exactly as RtfDocument does, and
/// go into a temporary file beside the target that takes the target's name
/// only when save() finds the whole document sound; until then, and after
/// any failure, the file that was there stays as it was.
class RtfFileStream {
public:
    /// Creates the temporary file; throws RtfError (Polish, naming the file)
    /// when it cannot.
    explicit RtfFileStream(const QString& path);
    /// Without save() the temporary file is removed.
    ~RtfFileStream();

    RtfFileStream(const RtfFileStream&) = delete;
    RtfFileStream& operator=(const RtfFileStream&) = delete;

    const QString& path() const { return path_; }

    /// Appends `rtf` as one line, or as several when it holds line breaks
    /// (CR LF, LF or CR), like RtfDocument::append.
    void append(const QString& rtf);
    void append(const QStringList& lines);
    /// Appends `line`, which holds no line break, as it is.
    void appendLine(QStringView line);

    /// Finishes the check, writes the rest and gives the file its name, as
    /// RtfDocument::save. Throws RtfError when the document is not balanced or
    /// the file cannot be written.
    void save();

private:
    /// Checks and writes out the pending text (all of it when `last`).
    void drain(bool last);

    QString path_;
    SafeFileWriter file_;
    RtfDocumentCheck check_;
    QString pending_;  ///< lines not yet checked, joined by CR LF
    QByteArray bytes_; ///< encoded text not yet written
    bool saved_ = false;
};

} // namespace tvx::rtf
