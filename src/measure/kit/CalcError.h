#pragma once

#include <QString>

namespace tvx::measure {

/// A message a computation hands back to its form: either the error that
/// stopped it or a warning it continues after. The form shows `message`
/// exactly as it stands (an error dialog with the single button OK); the other
/// members say where the bad input is, so a form can also select the cell.
struct CalcError {
    CalcError() = default;
    CalcError(QString message_, QString field_ = {}, int column_ = 0, int row_ = 0, QString table_ = {})
        : message(std::move(message_)), field(std::move(field_)), column(column_), row(row_), table(std::move(table_))
    {
    }

    QString message; ///< the complete Polish text, row number included
    QString field;   ///< stored field of the offending column ("LAEQi"); empty when none
    int column = 0;  ///< 1-based grid column named in the message; 0 when none
    int row = 0;     ///< 1-based row of the results table; 0 when none
    QString table;   ///< table of that row ("HALWYNIKI"); empty for the position or none

    bool operator==(const CalcError&) const = default;
};

} // namespace tvx::measure
