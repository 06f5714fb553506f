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
        v.methodCard = {.cardName = QStringLiteral("Akustyka. Wyznaczanie ekspozycji zawodowej na hałas."),
                        .budgetB = {QStringLiteral("Niepewność oprzyrządowania"), QStringLiteral("dB")},
                        .second = SecondUncertainty::SoundLevels,
                        .ownEstimateUnit = QStringLiteral("dB"),
                        .quantLimitUnit = QStringLiteral("dB")};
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
        v.methodCard = {.cardName = QStringLiteral(
                            "Akustyka. Wyznaczanie ekspozycji zawodowej na hałas, ekspozycja tygodniowa."),
                        .budgetB = {QStringLiteral("Niepewność oprzyrządowania"), QStringLiteral("dB")},
                        .second = SecondUncertainty::SoundLevels,
                        .ownEstimateUnit = QStringLiteral("dB"),
                        .quantLimitUnit = QStringLiteral("dB")};
        return v;
    }();
    return vocabulary;
}

} // namespace tvx::measure::noise
