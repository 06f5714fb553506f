/*
 * Implements the checks and small computations shared by the chemical calculations. Validation
 * returns the first problem as a position-level CalcError that names the offending field. The
 * reference-condition factor is written to an out parameter, with any error returned beside it.
 * Formatting and ratio helpers turn computed numbers into stored result texts and multiples of a
 * limit.
 */
#include "measure/chemical/ChemicalRules.h"

#include "platform/system/Formats.h"

#include <cmath>

namespace tvx::measure::chemical {

CalcError positionError(const QString& message, const char* field)
{
    // Both numbers are zero and the trailing string is empty, so the error points at no row. The
    // field name comes from a Latin-1 literal.
    return CalcError{message, QString::fromLatin1(field), 0, 0, QString()};
}

CalcError outOfRangeError()
{
    return positionError(
        QStringLiteral("Wyniki obliczeń wykraczają poza zakres liczb. Sprawdź wprowadzone dane."));
}

CalcError resultTooLongError(const char* field)
{
    // kResultTextSize (32) is written into the message, so the message matches the limit
    // checkGeometricPosition enforces.
    return positionError(QStringLiteral("Wynik obliczeń nie mieści się w polu wyniku (najwyżej %1 znaki). "
                                        "Sprawdź wprowadzone dane i liczbę miejsc po przecinku wyników w "
                                        "metodzie badawczej.")
                             .arg(kResultTextSize),
                         field);
}

bool isNonNegative(double value)
{
    // NaN and infinities fail std::isfinite and are rejected as if negative. -0.0 passes because
    // it compares equal to 0.
    return std::isfinite(value) && value >= 0;
}

std::optional<CalcError> validateChemicalMethod(const MethodSettings& m, const QString& budgetUnit,
                                                const QString& determinationUnit)
{
    // The uncertainty mode is checked before any value, so a bad mode is reported even when values
    // are also wrong.
    if (m.OblNiepRozsz < 1 || m.OblNiepRozsz > 3)
        return positionError(
            QStringLiteral("Błąd danych metody badawczej: sposób obliczania niepewności musi "
                           "mieć wartość 1, 2 albo 3. Popraw dane metody."),
            "OblNiepRozsz");
    struct Named {
        const char* field;
        QString caption;
        double value;
        bool read;
    };
    // The read flag picks the components in use: the sampling and determination components only
    // without NiepWlasnaLab, the laboratory's own components only with it. The limit of
    // quantification, NDS and NDSCh are always checked.
    const Named values[] = {
        {"NiepewnoscBwProc", QStringLiteral("niepewność pobierania próbek [%]"), m.NiepewnoscBwProc, !m.NiepWlasnaLab},
        {"NiepewnoscBwJedn", QStringLiteral("niepewność pobierania próbek [%1]").arg(budgetUnit), m.NiepewnoscBwJedn,
         !m.NiepWlasnaLab},
        {"NiepewnoscAwProc", QStringLiteral("niepewność oznaczenia [%]"), m.NiepewnoscAwProc, !m.NiepWlasnaLab},
        {"NiepewnoscAwJedn", QStringLiteral("niepewność oznaczenia [%1]").arg(determinationUnit), m.NiepewnoscAwJedn,
         !m.NiepWlasnaLab},
        {"NiepWlasnaProc", QStringLiteral("niepewność własna laboratorium [%]"), m.NiepWlasnaProc, m.NiepWlasnaLab},
        {"NiepWlasnaJedn", QStringLiteral("niepewność własna laboratorium [mg/m3]"), m.NiepWlasnaJedn, m.NiepWlasnaLab},
        {"GranicaOznaczalnosci", QStringLiteral("granica oznaczalności"), m.GranicaOznaczalnosci, true},
        {"NDS", QStringLiteral("NDS"), m.NDS, true},
        {"NDSCH", QStringLiteral("NDSCh"), m.NDSCH, true},
    };
    // The first failing entry in table order is the one reported; later entries are not looked at.
    for (const Named& v : values) {
        if (v.read && !isNonNegative(v.value))
            return positionError(QStringLiteral("Błąd danych metody badawczej: wartość \"%1\" nie może być "
                                                "ujemna. Popraw dane metody.")
                                     .arg(v.caption),
                                 v.field);
    }
    return std::nullopt;
}

std::optional<CalcError> referenceConditionsFactor(bool convert, const std::optional<double>& temperature,
                                                   const std::optional<double>& pressure, double& f)
{
    // f is set before any return, so a caller that gets an error or does not convert still sees
    // the neutral factor 1.
    f = 1;
    if (!convert)
        return std::nullopt;
    // The bound is -kKelvinOffset (-273), so t + 273 stays above zero and the factor positive.
    if (!temperature || !std::isfinite(*temperature) || *temperature <= -kKelvinOffset)
        return positionError(
            QStringLiteral("Błąd danych. Wprowadź temperaturę w miejscu pobierania wyższą niż "
                           "-273 st. C albo nie przeliczaj objętości powietrza na warunki "
                           "umowne."),
            "Temp");
    if (!pressure || !std::isfinite(*pressure) || *pressure <= 0)
        return positionError(
            QStringLiteral("Błąd danych. Wprowadź ciśnienie w miejscu pobierania większe od "
                           "zera albo nie przeliczaj objętości powietrza na warunki umowne."),
            "Cisn");
    // Example: 22 °C and 1005 hPa give (295 × 1013) / (1005 × 293) = 298835 / 294465 ≈ 1.0148.
    f = ((*temperature + kKelvinOffset) * kReferencePressureHPa) / (*pressure * kReferenceKelvin);
    return std::nullopt;
}

double ownEstimate(const MethodSettings& m, double k, double x)
{
    // k (x p/100 + a) with p = NiepWlasnaProc and a = NiepWlasnaJedn. Example: k = 2, x = 10, p =
    // 5, a = 0.1 gives 2 × (0.5 + 0.1) = 1.2.
    return k * (x * m.NiepWlasnaProc / 100.0 + m.NiepWlasnaJedn);
}

QString resultText(double value, int decimals, bool belowLoq)
{
    const QString number = formats::fixed(value, decimals);
    // The "poniżej " prefix adds 8 characters, and they count toward kResultTextSize when the text
    // is checked.
    return belowLoq ? QStringLiteral("poniżej ") + number : number;
}

std::optional<double> ratio(double value, double limit)
{
    // Only an exact 0 counts as no limit, so the result is empty rather than an infinity.
    if (limit == 0)
        return std::nullopt;
    return value / limit;
}

QString belowLoqNote(double loq, const QString& unit)
{
    // The unit is appended right after the number, with no space in between.
    return QStringLiteral("Dla wyników pomiaru poniżej granicy oznaczalności = ") + formats::general(loq) + unit +
           QStringLiteral(" , przyjęto w obliczeniach wskaźnika ekspozycji granicę oznaczalności.");
}

} // namespace tvx::measure::chemical
