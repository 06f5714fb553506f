#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <stdexcept>

namespace tvx::data {
class Connection;
}

namespace tvx::methods {

/// The read-only reference lists that are filled from CSV files.
enum class ImportList {
    LimitValues, ///< O_NDSNDN
    Lighting,    ///< O_OSWIETLENIE_TAB with O_OSWIETLENIE_POLE
};

/// Whether the imported rows replace the list or are added to it.
enum class ImportMode { Replace, Add };

/// A file that cannot be imported. `text()` is the Polish message shown to
/// the user: it names the line and says that nothing was imported.
class ImportError : public std::runtime_error {
public:
    ImportError(int line, const QString& reason);
    int line() const { return line_; }
    const QString& text() const { return text_; }

private:
    int line_;
    QString text_;
};

/// The field names a file of `list` may carry in its header, in the order
/// the starter files use.
QStringList importFields(ImportList list);

/// Reads and checks a whole file of `list`: UTF-8 or Windows-1250,
/// `;`-separated, a header row naming the fields (any order, names as in
/// importFields, case ignored), '#' comment lines. Every row is checked
/// (number of cells, required fields, numbers, sizes, the kind of agent)
/// before anything is returned; the first faulty line throws ImportError.
/// A row is field name -> value (numbers as double, empty cells as null).
QList<QVariantMap> readImportFile(ImportList list, const QByteArray& bytes);

/// Writes `rows` (from readImportFile) into the list in one transaction:
/// all rows or none. Replace first empties the list (for the lighting list
/// both tables); Add keeps it, and lighting rows join an existing group of
/// the same "Tabela". Returns the number of rows written.
int importRows(data::Connection& connection, ImportList list, const QList<QVariantMap>& rows,
               ImportMode mode);

/// The starter file shipped with the program for `list`, under the resources'
/// "reference" folder.
QString starterFile(ImportList list);

/// Fills `list` from its starter file when the list is empty (a fresh
/// database); a missing starter file fills nothing. Throws ImportError for a
/// faulty starter file.
void importStarterListIfEmpty(data::Connection& connection, ImportList list);

} // namespace tvx::methods
