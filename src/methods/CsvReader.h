#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace tvx::methods {

/// A file that cannot be read as the program's CSV, with the line (1-based)
/// where the problem is.
class CsvError : public std::runtime_error {
public:
    CsvError(int line, const QString& reason)
        : std::runtime_error(reason.toStdString()), line_(line), reason_(reason)
    {
    }
    int line() const { return line_; }
    const QString& reason() const { return reason_; }

private:
    int line_;
    QString reason_;
};

/// One data line of a CSV file and its line number in the file.
struct CsvRow {
    int line = 0;
    QStringList cells;
};

/// A CSV file: the header row naming the fields, then the data rows.
struct CsvDocument {
    int headerLine = 0;
    QStringList header;
    QList<CsvRow> rows;
};

/// The text of a file in UTF-8 (a byte order mark is dropped) or, when the
/// bytes are not valid UTF-8, in Windows-1250.
QString decodeCsvBytes(const QByteArray& bytes);

/// Reads `;`-separated text. Lines beginning with '#' are comments and blank
/// lines are skipped; the first other line is the header. A cell may be
/// quoted ("a;b", with "" for a quote inside); cells are trimmed. Throws
/// CsvError for an unterminated quote or a file without a header.
CsvDocument parseCsv(const QString& text);

} // namespace tvx::methods
