#include "measure/microclimate/MicroclimateReadings.h"

#include "measure/common/MethodTerms.h"
#include "measure/common/ValueList.h"
#include "platform/system/Formats.h"

#include <cmath>
#include <numeric>

namespace tvx::measure::microclimate {

namespace {

const char* const kHeightNames[3] = {"głowy", "brzucha", "kostek"};

CalcError cellError(const QString& message, const QString& field, int column, int row)
{
    return CalcError(message, field, column, row);
}

} // namespace

ReadingStatistics readingStatistics(const QList<double>& values)
{
    ReadingStatistics r;
    r.count = int(values.size());
    if (values.isEmpty())
        return r;
    r.mean = std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
    if (values.size() >= 2) {
        double squares = 0;
        for (double v : values)
            squares += (v - r.mean) * (v - r.mean);
        const double n = double(values.size());
        r.s = std::sqrt(squares / (n * (n - 1)));
    }
    return r;
}

std::optional<QList<double>> readReadings(const QString& text)
{
    const ParsedValueList parsed = parseValueList(text, ValueListVariant::Minus);
    if (!parsed.ok())
        return std::nullopt;
    for (double v : parsed.values)
        if (!std::isfinite(v))
            return std::nullopt;
    return parsed.values;
}

std::optional<CalcError> readQuantity(const TypedQuantity& typed, const QuantityColumns& where, int row,
                                      bool homogeneous, QuantityStatistics& out)
{
    static const char* const suffix[3] = {"G", "B", "K"};
    for (int h = 0; h < 3; ++h) {
        const QString field = QLatin1String(where.stem) + QLatin1String(suffix[h]);
        const int column = where.columns[h];
        if (homogeneous && h != Abdomen) {
            out.at[h] = ReadingStatistics{};
            continue;
        }
        const auto values = readReadings(typed.heights[h]);
        if (!values)
            return cellError(
                QStringLiteral("Błąd danych: kolumna %1, wiersz %2 ! Popraw dane.").arg(column).arg(row),
                field, column, row);
        if (values->isEmpty()) {
            if (h == Abdomen)
                return cellError(QStringLiteral("Brak wyników pomiarów na wysokości brzucha: kolumna %1, "
                                                "wiersz %2 ! Popraw dane.")
                                     .arg(column)
                                     .arg(row),
                                 field, column, row);
            return cellError(
                QStringLiteral("Oceniane środowiska są niejednorodne: brak wyników pomiarów na "
                               "wysokości %1 (kolumna %2, wiersz %3). Wypełnij wszystkie pola "
                               "(głowa, brzuch, kostki), możesz wprowadzić takie same wartości we "
                               "wszystkie pola.")
                    .arg(QString::fromUtf8(kHeightNames[h]))
                    .arg(column)
                    .arg(row),
                field, column, row);
        }
        out.at[h] = readingStatistics(*values);
    }
    return std::nullopt;
}

double weightedAverage(const double values[3])
{
    return (values[Head] + 2.0 * values[Abdomen] + values[Ankles]) / 4.0;
}

double plainAverage(const double values[3])
{
    return (values[Head] + values[Abdomen] + values[Ankles]) / 3.0;
}

std::optional<CalcError> methodError(const MethodSettings& m)
{
    return methodTermsError(m, {{"NiepewnoscBwProc", m.NiepewnoscBwProc},
                                {"NiepewnoscBwJedn", m.NiepewnoscBwJedn},
                                {"NiepewnoscAwProc", m.NiepewnoscAwProc},
                                {"NiepewnoscAwJedn", m.NiepewnoscAwJedn},
                                {"NiepewnoscRozszeLAMAX", m.NiepewnoscRozszeLAMAX},
                                {"NiepewnoscRozszeLCPIK", m.NiepewnoscRozszeLCPIK},
                                {"NiepWlasnaProc", m.NiepWlasnaProc},
                                {"NiepWlasnaJedn", m.NiepWlasnaJedn}});
}

CalcError missingPositionField(const QString& field, const QString& caption)
{
    return CalcError(QStringLiteral("Pole \"%1\" nie może pozostać niewypełnione. Uzupełnij opis stanowiska.")
                         .arg(caption),
                     field);
}

CalcError noRowsError()
{
    return CalcError(QStringLiteral("Wprowadź wyniki z badań przed wykonaniem obliczeń."));
}

std::optional<CalcError> commonInputError(bool noRows, const MethodSettings& method,
                                          const std::optional<bool>& homogeneous)
{
    if (noRows)
        return noRowsError();
    if (auto e = methodError(method))
        return e;
    if (!homogeneous)
        return missingPositionField(QStringLiteral("SrodowiskoJednorodne"), QStringLiteral("Środowisko jednorodne"));
    return std::nullopt;
}

} // namespace tvx::measure::microclimate
