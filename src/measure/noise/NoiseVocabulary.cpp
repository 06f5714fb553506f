#include "NoiseVocabulary.h"

namespace tvx::measure::noise {

const DomainVocabulary& dailyNoiseVocabulary()
{
    static const DomainVocabulary vocabulary = [] {
        DomainVocabulary v;
        v.identity = {.name = QStringLiteral("Hałas, ekspozycja 8 godzinna"),
                      .reportName = QStringLiteral("Hałas"),
                      .reportStage = QStringLiteral("Tabele - Hałas ekspozycja 8 godzinna"),
                      .installRank = 0,
                      .sampleMethodRank = 0,
                      .methodCatalogueRank = 5,
                      .methodologyRank = 6,
                      .resultTableRank = 0,
                      .reportProgress = 30,
                      .assessmentRank = 0,
                      .dateUnionRank = 0};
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
        v.reportMethod = {
            .method = QStringLiteral(
                "Pomiary hałasu wykonano zgodnie z normą PN-EN ISO 9612 metodą opartą na zadaniach. Dla "
                "każdej czynności zawodowej zmierzono równoważny poziom dźwięku A, maksymalny poziom dźwięku "
                "A i szczytowy poziom dźwięku C, a następnie wyznaczono poziom ekspozycji na hałas "
                "odniesiony do 8-godzinnego dobowego wymiaru czasu pracy."),
            .conditions = QStringLiteral(
                "Pomiary wykonano podczas normalnej pracy na stanowiskach, przy typowym obciążeniu maszyn i "
                "urządzeń. Mikrofon umieszczano w miejscu przebywania głowy pracownika.")};
        v.reportTab = {.caption = QStringLiteral("Hałas, ekspozycja 8 godzinna"),
                       .layoutStem = QStringLiteral("HALAS8"),
                       .detailedLayout = true,
                       .rank = 5};
        v.dueDate = {.ratioFields = {QStringLiteral("KLEX8h")}, .lowestRatio = 0.2, .rank = 0};
        v.reportLimits = {.fragment = QStringLiteral("NDSHALSA.rtf"), .rank = 0};
        return v;
    }();
    return vocabulary;
}

const DomainVocabulary& weeklyNoiseVocabulary()
{
    static const DomainVocabulary vocabulary = [] {
        DomainVocabulary v;
        v.identity = {.name = QStringLiteral("Hałas, ekspozycja tygodniowa"),
                      .reportName = QStringLiteral("Hałas"),
                      .reportStage = QStringLiteral("Tabele - Hałas ekspozycja tygodniowa"),
                      .installRank = 1,
                      .methodCatalogueRank = 6,
                      .methodologyRank = 7,
                      .resultTableRank = 1,
                      .reportProgress = 35,
                      .assessmentRank = 1,
                      .dateUnionRank = 1};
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
        v.reportMethod = {
            .method = QStringLiteral(
                "Pomiary hałasu wykonano zgodnie z normą PN-EN ISO 9612 metodą opartą na zadaniach. Dla "
                "każdej czynności zmierzono równoważny poziom dźwięku A, maksymalny poziom dźwięku A i "
                "szczytowy poziom dźwięku C, a następnie wyznaczono poziom ekspozycji na hałas odniesiony do "
                "przeciętnego tygodniowego wymiaru czasu pracy."),
            .conditions = QStringLiteral("Pomiary wykonano podczas normalnej pracy na stanowiskach, przy "
                                         "typowym obciążeniu maszyn i urządzeń.")};
        v.reportTab = {.caption = QStringLiteral("Hałas, ekspozycja tygodniowa"),
                       .layoutStem = QStringLiteral("HALASW"),
                       .detailedLayout = true,
                       .rank = 6};
        v.dueDate = {.ratioFields = {QStringLiteral("KLEX8h")}, .lowestRatio = 0.2, .rank = 1};
        v.reportLimits = {.fragment = QStringLiteral("NDSHALSA.rtf"), .rank = 0};
        return v;
    }();
    return vocabulary;
}

} // namespace tvx::measure::noise
