#pragma once
// TForm84

#include "measure/environment/EmissionReadings.h"

#include <QDialog>

class QTableWidget;

namespace tvx::data {
class Table;
}

namespace tvx::measure::environment {

/// "Wyniki pomiarów": the measurements of the LAK cell of the current day or
/// night row, one per row of the grid "Wynik pomiaru LA,k [dB]" / "Czas
/// trwania pomiaru [s]" (digits and "," only), at most 20. "Zamknij" writes
/// the rows back as "level/time" joined by "; " (rows without a level are no
/// measurement and are left out); "Anuluj" asks and closes without writing.
/// Ctrl+V takes rows copied from a spreadsheet into the grid from the current
/// cell, each cell checked as typing checks it (a decimal point counts as the
/// comma); a refused cell, or more than 20 rows, stops the paste with its
/// message and leaves the grid as it was.
class ReadingsEditor : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxRows = 20;

    ReadingsEditor(data::Table& rows, QWidget* parent = nullptr);

    QTableWidget* table() const { return table_; }
    /// The grid's rows as they stand.
    QList<Reading> readings() const;

    /// "Dodaj wiersz": a new row, made current; refused with a message at 20 rows.
    bool addRow();
    /// "Usuń wiersz": asks, then removes the current row.
    void removeRow();
    /// "Zamknij": writes the rows into LAK (the row goes into edit state) and closes.
    void closeClicked();
    /// "Anuluj": asks, then closes without writing.
    void cancelClicked();

    static QString tooManyRowsText();

    /// Pastes `text` as Ctrl+V does; false when nothing was taken (reported).
    bool pasteRows(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    data::Table& rows_;
    QTableWidget* table_ = nullptr;
};

} // namespace tvx::measure::environment
