#pragma once

#include "measure/kit/CalcError.h"
#include "measure/kit/MethodSettings.h"

#include <QList>
#include <QString>

#include <optional>

/// What the three microclimate computations (hot, moderate and cold
/// environments) share: the readings typed at the heights of the body, their
/// statistics, the method check and the messages. Pure functions; no widgets,
/// no SQL.
namespace tvx::measure::microclimate {

/// The heights a reading is taken at: head, abdomen, ankles (field suffixes G, B, K).
enum Height { Head = 0, Abdomen = 1, Ankles = 2 };

/// The statistics of one readings list.
struct ReadingStatistics {
    double mean = 0; ///< arithmetic mean; 0 without readings
    /// Standard uncertainty of the mean, sqrt(sum (x - mean)^2 / (n (n - 1))); 0 for fewer than two.
    double s = 0;
    int count = 0;
};

ReadingStatistics readingStatistics(const QList<double>& values);

/// The readings of a list typed with the decimal comma, negative values
/// allowed; empty optional for an item that is not a number.
std::optional<QList<double>> readReadings(const QString& text);

/// One measured quantity of an activity as typed: the lists at head, abdomen and ankles.
struct TypedQuantity {
    QString heights[3];
};

/// A quantity's statistics at the three heights.
struct QuantityStatistics {
    ReadingStatistics at[3];
};

/// Where a quantity's lists sit in the results grid: the stored field stem
/// ("Tg" gives TgG, TgB, TgK) and the grid columns of the three lists.
struct QuantityColumns {
    const char* stem;
    int columns[3];
};

/// Reads one quantity of row `row` (1-based). The abdomen list must hold a
/// reading; in a heterogeneous environment the head and ankle lists too (an
/// empty one would count as 0 and silently lower the result). The first
/// fault as an error naming its column and row.
std::optional<CalcError> readQuantity(const TypedQuantity& typed, const QuantityColumns& where, int row,
                                      bool homogeneous, QuantityStatistics& out);

/// (head + 2 abdomen + ankles) / 4: the body average of the hot and cold environments.
double weightedAverage(const double values[3]);
/// (head + abdomen + ankles) / 3: the body average of the moderate environment.
double plainAverage(const double values[3]);

/// The method's uncertainty terms may not be negative or not numbers, and
/// OblNiepRozsz must be 1, 2 or 3; the first fault found.
std::optional<CalcError> methodError(const MethodSettings& method);

/// The message of a position field the computation needs but finds empty.
CalcError missingPositionField(const QString& field, const QString& caption);

/// "Wprowadź wyniki z badań przed wykonaniem obliczeń."
CalcError noRowsError();

/// What every microclimate computation checks first, in this order: there
/// are rows, the method is usable (methodError) and "Środowisko jednorodne"
/// is answered.
std::optional<CalcError> commonInputError(bool noRows, const MethodSettings& method,
                                          const std::optional<bool>& homogeneous);

} // namespace tvx::measure::microclimate
