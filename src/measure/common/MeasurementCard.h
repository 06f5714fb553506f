#pragma once

#include "ScopeLinePrintData.h"

#include <QMap>

#include <functional>
#include <memory>

namespace tvx::print {
class Report;
}

namespace tvx::measure {

class LineDocument;

/// The boxed rows of a measurement card: a caption box on the left (program
/// text, markup allowed) and the content on the right, either one value or
/// the cells of a small table.
class CardLines {
public:
    static constexpr double kCaptionWidth = 45.0;

    explicit CardLines(LineDocument& document);

    /// A caption and one plain-text value.
    void box(const QString& captionMarkup, const QString& value);
    /// A table layout with content columns `widths` (mm) beside the caption box;
    /// the cells carry markup.
    int tableLayout(const QList<double>& widths);
    /// A row of a table layout; the caption is usually given on the first row only.
    void tableRow(int layout, const QString& captionMarkup, const QStringList& cells);

    LineDocument& document() { return doc_; }

private:
    int makeLayout(const QList<double>& widths, bool richContent);

    LineDocument& doc_;
    int box_;
    QMap<QString, int> tables_; ///< layouts already made, by widths
};

/// What a domain adds to the shared card layout.
struct CardContent {
    QString reportTitle; ///< "Karta badań hałasu"
    QString factorGroup; ///< "CZYNNIK FIZYCZNY"
    QString factorName;  ///< "HAŁAS "
    /// "WYNIK POMIARU" and "INTERPRETACJA WYNIKU" of one position.
    std::function<void(CardLines&, const PrintedPosition&, const ScopeLinePrintData&)> result;
    std::function<void(CardLines&, const PrintedPosition&, const ScopeLinePrintData&)> interpretation;
};

/// One A4 page per position: "KARTA BADAŃ I POMIARÓW CZYNNIKÓW SZKODLIWYCH "
/// and the factor group, then the boxed rows "NAZWA CZYNNIKA", "DATA
/// POMIARU", "MIEJSCE POMIARU", "WYKONUJĄCY POMIAR", "METODA POMIARU", the
/// domain's "WYNIK POMIARU" and "INTERPRETACJA WYNIKU", "STANOWISKO PRACY",
/// and the description sections the card settings select.
std::unique_ptr<print::Report> measurementCards(const ScopeLinePrintData& data, const CardContent& content);

} // namespace tvx::measure
