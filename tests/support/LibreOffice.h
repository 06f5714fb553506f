#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace tvx::test {

/// What LibreOffice Writer read from some documents, each converted to text.
struct WriterTexts {
    bool available = true; ///< false when soffice is not installed
    QString error;         ///< why the conversion failed; empty when it did not
    QHash<QString, QString> texts; ///< a document's base name ("raport1") → its text
};

/// Converts `files` to UTF-8 text in one headless LibreOffice run, with a
/// private profile and the output under `workDir`.
WriterTexts readWithLibreOffice(const QStringList& files, const QString& workDir);

/// The files LibreOffice Writer made from some documents.
struct WriterFiles {
    bool available = true;         ///< false when soffice is not installed
    QString error;                 ///< why the conversion failed; empty when it did not
    QHash<QString, QString> files; ///< a document's base name → the file made of it
};

/// Converts `files` in one headless LibreOffice run to `format` ("pdf", or
/// LibreOffice's "txt:Text (encoded):UTF8"), the output under `workDir`.
WriterFiles convertWithLibreOffice(const QStringList& files, const QString& workDir, const QString& format);

} // namespace tvx::test
