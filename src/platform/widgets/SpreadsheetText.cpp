#include "SpreadsheetText.h"

namespace tvx::widgets {

QList<QStringList> spreadsheetRows(const QString& text)
{
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;   // inside a quoted cell
    bool cellStart = true; // nothing of the current cell read yet
    const auto endCell = [&] {
        row << cell;
        cell.clear();
        cellStart = true;
    };
    const auto endRow = [&] {
        endCell();
        rows << row;
        row.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                    cell += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cell += c;
            }
            continue;
        }
        if (c == QLatin1Char('"') && cellStart) {
            quoted = true;
            cellStart = false;
        } else if (c == QLatin1Char('\t')) {
            endCell();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
            continue; // the "\n" that follows ends the row
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            endRow();
        } else {
            cell += c;
            cellStart = false;
        }
    }
    if (!cell.isEmpty() || !row.isEmpty() || !cellStart)
        endRow();
    return rows;
}

QString pastedCellError(int column, int row)
{
    return QStringLiteral("Błąd danych: kolumna %1, wiersz %2 ! Popraw dane.").arg(column).arg(row);
}

} // namespace tvx::widgets
