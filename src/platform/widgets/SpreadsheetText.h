#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tvx::widgets {

/// The rows and cells of text a spreadsheet (LibreOffice Calc, Excel) puts on
/// the clipboard: rows end with a line break ("\n" or "\r\n"), cells are
/// separated by tabs, and a cell holding a tab, a line break or a quote comes
/// quoted ("…", a quote inside doubled). A final line break ends the last row;
/// it starts no empty one.
QList<QStringList> spreadsheetRows(const QString& text);

/// The message that names the cell a paste stops at: its 1-based column and
/// row, as the program's other data errors name them.
QString pastedCellError(int column, int row);

} // namespace tvx::widgets
