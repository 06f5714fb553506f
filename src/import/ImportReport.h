#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace tvx::import {

/// What one table file gave.
struct ImportedTable {
    QString file;        ///< the file's name in the directory, e.g. "KLIENT.DB"
    QString table;       ///< our table it went into
    qint64 read = 0;     ///< rows read from the file
    qint64 imported = 0; ///< rows written
};

/// Something that was not taken whole: an unknown table or field, a value
/// that does not fit its field, a row left out. `key` names the row when it
/// is about one: "NumerRec 12", or "wiersz nr 5 pliku" in a table without a key.
struct ImportProblem {
    QString file;
    QString key;
    QString field;
    QString reason;
};

/// The outcome of an import. `refused`: nothing was written (the reason in
/// `refusal`); otherwise every table in `tables` was written, in one
/// transaction, and `problems` lists what was not taken.
struct ImportReport {
    QString directory;
    bool refused = false;
    QString refusal;
    QString refusalWhy; ///< why the whole import rather than a part was refused, when a file was at fault
    std::vector<ImportedTable> tables;
    std::vector<ImportProblem> problems;
    /// Rows imported as they were but not whole: a link to a record that is
    /// missing, a required field left empty.
    std::vector<ImportProblem> checks;

    qint64 rowsImported() const;
    /// Everything taken whole: not refused, no problem and nothing to check.
    bool complete() const { return !refused && problems.empty() && checks.empty(); }
    /// The report as the user reads it, one line per table and per problem.
    QStringList lines() const;
};

} // namespace tvx::import
