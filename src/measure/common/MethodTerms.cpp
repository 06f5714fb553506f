#include "measure/common/MethodTerms.h"

#include "platform/system/Formats.h"

#include <cmath>

namespace tvx::measure {

std::optional<CalcError> methodTermsError(const MethodSettings& m, std::initializer_list<MethodTerm> terms)
{
    const QString table = QStringLiteral("METODYBADLAB");
    for (const auto& [field, value] : terms) {
        const QString name = QLatin1String(field);
        if (!std::isfinite(value))
            return CalcError(
                QStringLiteral("Wartość %1 metody badawczej nie jest poprawną liczbą. Popraw metodę badawczą.")
                    .arg(name),
                name, 0, 0, table);
        if (value < 0)
            return CalcError(QStringLiteral("Wartość %1 metody badawczej wynosi %2, a nie może być ujemna. Popraw "
                                            "metodę badawczą.")
                                 .arg(name, formats::general(value)),
                             name, 0, 0, table);
    }
    if (m.OblNiepRozsz < 1 || m.OblNiepRozsz > 3)
        return CalcError(QStringLiteral("Nieznany sposób wyznaczania niepewności w metodzie badawczej (OblNiepRozsz "
                                        "= %1): dozwolone są wartości 1, 2 i 3. Popraw metodę badawczą.")
                             .arg(m.OblNiepRozsz),
                         QStringLiteral("OblNiepRozsz"), 0, 0, table);
    return std::nullopt;
}

} // namespace tvx::measure
