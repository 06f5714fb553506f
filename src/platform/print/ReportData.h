#pragma once

#include <algorithm>

#include <functional>

namespace tvx::data {
class DataSet;
}

namespace tvx::print {

/// The rows a report's detail bands are printed for: the rows of an open
/// DataSet (from first to eof), or a plain count of rows with a callback that
/// is told which row (0-based) is current, or no rows at all. The layout moves
/// through the rows; a dataset is put back on the record it was on.
class ReportData {
public:
    /// No rows: title, headers, footers and summary only.
    ReportData() = default;
    /// The rows of `dataSet`, which must be open while the report is laid out.
    static ReportData of(data::DataSet& dataSet);
    /// `count` rows; `onRow(i)` is called whenever row i becomes current.
    static ReportData rows(int count, std::function<void(int)> onRow = {});

    /// Moves to the first row; eof() when there is none.
    void first();
    /// Moves one row on; false (and eof) on the last row, which stays current.
    bool next();
    /// Moves one row back; stays on the first row.
    void prior();
    bool eof() const;
    /// Puts a dataset back on the record it was on before first().
    void restore();

private:
    data::DataSet* dataSet_ = nullptr;
    int savedRecNo_ = 0;
    int count_ = 0;
    int row_ = 0;
    bool eof_ = true;
    std::function<void(int)> onRow_;
};

} // namespace tvx::print
