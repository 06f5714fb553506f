#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace tvx::helpdoc {

/// One help document the build makes: the PDF's path under the shipped
/// resources ("Help/Halas.pdf"), its Markdown sources in order (relative to the
/// help sources folder) and the words put in place of "{{NAME}}" in them.
struct HelpDocument {
    QString output;
    QStringList sources;
    QMap<QString, QString> words;
};

/// Reads the list of help documents. One document a line:
///   Help/Halas.pdf: domeny/HS.md domeny/HW.md
///   Help/HALAS8_STANDARD.pdf: uklady/standardowa.md | DZIEDZINA=Hałas, ekspozycja 8 godzinna
/// Empty lines and lines beginning with "#" are skipped. A line without ":"
/// or without a source makes the whole list invalid: returns false with the
/// line's number in `error`.
bool parseManifest(const QString& text, QList<HelpDocument>* documents, QString* error);

/// `markdown` with every "{{NAME}}" of `words` replaced by its value.
QString fillWords(QString markdown, const QMap<QString, QString>& words);

} // namespace tvx::helpdoc
