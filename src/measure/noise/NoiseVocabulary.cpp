#include "NoiseVocabulary.h"

namespace tvx::measure::noise {

const DomainVocabulary& dailyNoiseVocabulary()
{
    static const DomainVocabulary vocabulary = [] {
        DomainVocabulary v;
        v.registers = {.order = QStringLiteral("Ekspozycja zawodowa na hałas."),
                       .sample = QStringLiteral("Hałas."),
                       .due = QStringLiteral("Hałas"),
                       .review = QStringLiteral("Akustyka. Wyznaczanie ekspozycji zawodowej na hałas."),
                       .reviewPrint = QStringLiteral("Akustyka. Wyznaczanie ekspozycji zawodowej na hałas.")};
        return v;
    }();
    return vocabulary;
}

const DomainVocabulary& weeklyNoiseVocabulary()
{
    static const DomainVocabulary vocabulary = [] {
        DomainVocabulary v;
        v.registers = {.order = QStringLiteral("Ekspozycja zawodowa na hałas, ekspozycja tygodniowa."),
                       .sample = QStringLiteral("Hałas."),
                       .due = QStringLiteral("Hałas"),
                       .review = QStringLiteral("Akustyka. Wyznaczanie ekspozycji zawodowej na hałas."),
                       .reviewPrint = QStringLiteral(
                           "Akustyka. Wyznaczanie ekspozycji zawodowej na hałas, ekspozycja tygodniowa.")};
        return v;
    }();
    return vocabulary;
}

} // namespace tvx::measure::noise
