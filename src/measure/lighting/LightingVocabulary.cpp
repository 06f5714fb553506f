#include "LightingVocabulary.h"

namespace tvx::measure::lighting {

const DomainVocabulary& workplaceLightingVocabulary()
{
    static const DomainVocabulary vocabulary = [] {
        DomainVocabulary v;
        v.registers = {.order = QStringLiteral("Oświetlenie miejsc pracy."),
                       .sample = QStringLiteral("Oświetlenie."),
                       .due = QStringLiteral("Oświetlenie miejsc pracy"),
                       .review = QStringLiteral("Oświetlenie miejsc pracy."),
                       .reviewPrint = QStringLiteral("Oświetlenie miejsc pracy.")};
        return v;
    }();
    return vocabulary;
}

const DomainVocabulary& emergencyLightingVocabulary()
{
    static const DomainVocabulary vocabulary = [] {
        DomainVocabulary v;
        v.registers = {.order = QStringLiteral("Oświetlenie ewakuacyjne."),
                       .sample = QStringLiteral("Oświetlenie."),
                       .due = QStringLiteral("Oświetlenie ewakuacyjne"),
                       .review = QStringLiteral("Oświetlenie ewakuacyjne."),
                       .reviewPrint = QStringLiteral("Oświetlenie ewakuacyjne.")};
        return v;
    }();
    return vocabulary;
}

} // namespace tvx::measure::lighting
