#include "MicroclimateVocabulary.h"

namespace tvx::measure::microclimate {

const DomainVocabulary& moderateEnvironmentVocabulary()
{
    static const DomainVocabulary vocabulary = [] {
        DomainVocabulary v;
        v.identity = {.name = QStringLiteral("Mikroklimat umiarkowany"),
                      .reportName = QStringLiteral("Mikroklimat umiarkowany"),
                      .reportStage = QStringLiteral("Tabele - Mikroklimat umiarkowany"),
                      .installRank = 13,
                      .sampleMethodRank = 12,
                      .methodCatalogueRank = 10,
                      .methodologyRank = 10,
                      .resultTableRank = 4,
                      .assessmentRank = 4,
                      .dateUnionRank = 15};
        v.registers = {.order = QStringLiteral("Mikroklimat umiarkowany."),
                       .sample = QStringLiteral("Mikroklimat."),
                       .due = QStringLiteral("Mikroklimat umiarkowany"),
                       .review = QStringLiteral("Mikroklimat umiarkowany."),
                       .reviewPrint =
                           QStringLiteral("Analityczne wyznaczanie i interpretacja komfortu termicznego z "
                                          "zastosowaniem obliczania wskaźników PMV i PPD.")};
        v.methodCard = {
            .cardName = QStringLiteral("Analityczne wyznaczanie i interpretacja komfortu termicznego z "
                                       "zastosowaniem obliczania wskaźników PMV i PPD."),
            .budgetB = {QStringLiteral("Niepewność tempa metabolizmu"), QStringLiteral("W/m2")},
            .second = SecondUncertainty::BudgetA,
            .budgetA = {QStringLiteral("Dodatkowa składowa niepewności"), QStringLiteral("w PMV")},
            .ownEstimateUnit = QStringLiteral("w PMV"),
            .quantLimitUnit = {},
            .multiplePlacesEnabled = false};
        v.reportMethod = {
            .method =
                QStringLiteral("Ocenę mikroklimatu umiarkowanego przeprowadzono zgodnie z normą PN-EN ISO "
                               "7730, wyznaczając wskaźniki PMV i PPD na podstawie zmierzonych parametrów "
                               "powietrza, oszacowanego tempa metabolizmu i izolacyjności cieplnej odzieży."),
            .conditions = QStringLiteral(
                "Pomiary wykonano w czasie typowej pracy, po ustabilizowaniu się wskazań przyrządów.")};
        v.reportTab = {.caption = QStringLiteral("Mikroklimat umiarkowany"),
                       .layoutStem = QStringLiteral("MIKROKLIMATU"),
                       .rank = 9};
        v.reportLimits = {.fragment = QStringLiteral("NDSMIKUM.rtf"), .rank = 4};
        return v;
    }();
    return vocabulary;
}

const DomainVocabulary& hotEnvironmentVocabulary()
{
    static const DomainVocabulary vocabulary = [] {
        DomainVocabulary v;
        v.identity = {.name = QStringLiteral("Mikroklimat gorący"),
                      .reportName = QStringLiteral("Mikroklimat gorący"),
                      .reportStage = QStringLiteral("Tabele - Mikroklimat gorący"),
                      .installRank = 12,
                      .sampleMethodRank = 11,
                      .methodCatalogueRank = 11,
                      .methodologyRank = 11,
                      .resultTableRank = 5,
                      .assessmentRank = 5,
                      .dateUnionRank = 14};
        v.registers = {.order = QStringLiteral("Mikroklimat gorący."),
                       .sample = QStringLiteral("Mikroklimat."),
                       .due = QStringLiteral("Mikroklimat gorący"),
                       .review = QStringLiteral("Mikroklimat gorący. "),
                       .reviewPrint = QStringLiteral(
                           "Środowiska gorące -- Wyznaczanie obciążenia termicznego działającego na "
                           "człowieka podczas pracy, oparte na wskaźniku WBGT.")};
        v.methodCard = {
            .cardName = QStringLiteral("Środowiska gorące -- Wyznaczanie obciążenia termicznego działającego "
                                       "na człowieka podczas pracy, oparte na wskaźniku WBGT."),
            .budgetB = {QStringLiteral("Niepewność sond temperaturowych"), QStringLiteral("°C")},
            .second = SecondUncertainty::BudgetA,
            .budgetA = {QStringLiteral("Dodatkowa składowa niepewności"), QStringLiteral("°C")},
            .ownEstimateUnit = QStringLiteral("°C"),
            .quantLimitUnit = QStringLiteral("°C"),
            .multiplePlacesEnabled = false};
        v.reportMethod = {
            .method =
                QStringLiteral("Ocenę mikroklimatu gorącego przeprowadzono zgodnie z normą PN-EN 27243, "
                               "wyznaczając wskaźnik WBGT na podstawie temperatury naturalnej termometru "
                               "wilgotnego, temperatury poczernionej kuli i temperatury powietrza."),
            .conditions = QStringLiteral(
                "Pomiary wykonano w czasie typowej pracy, po ustabilizowaniu się wskazań przyrządów.")};
        v.reportTab = {.caption = QStringLiteral("Mikroklimat gorący"),
                       .layoutStem = QStringLiteral("MIKROKLIMATG"),
                       .rank = 10};
        v.dueDate = {.rank = 4};
        return v;
    }();
    return vocabulary;
}

const DomainVocabulary& coldEnvironmentVocabulary()
{
    static const DomainVocabulary vocabulary = [] {
        DomainVocabulary v;
        v.identity = {.name = QStringLiteral("Mikroklimat zimny"),
                      .reportName = QStringLiteral("Mikroklimat zimny"),
                      .reportStage = QStringLiteral("Tabele - Mikroklimat zimny"),
                      .installRank = 14,
                      .sampleMethodRank = 13,
                      .methodCatalogueRank = 12,
                      .methodologyRank = 12,
                      .resultTableRank = 6,
                      .assessmentRank = 6,
                      .dateUnionRank = 16};
        v.registers = {.order = QStringLiteral("Mikroklimat zimny."),
                       .sample = QStringLiteral("Mikroklimat."),
                       .due = QStringLiteral("Mikroklimat zimny"),
                       .review = QStringLiteral("Mikroklimat zimny."),
                       .reviewPrint = QStringLiteral("Wyznaczanie i interpretacja stresu termicznego "
                                                     "wynikającego z ekspozycji na środowisko zimne.")};
        v.methodCard = {
            .cardName = QStringLiteral("Wyznaczanie i interpretacja stresu termicznego wynikającego z "
                                       "ekspozycji na środowisko zimne."),
            .budgetB = {QStringLiteral("Niepewność sond temperaturowych"), QStringLiteral("°C")},
            .second = SecondUncertainty::BudgetA,
            .budgetA = {QStringLiteral("Niepewność sondy anemometrycznej"), QStringLiteral("m/s")},
            .ownEstimateUnit = QStringLiteral("°C"),
            .quantLimitUnit = QStringLiteral("°C"),
            .multiplePlacesEnabled = false,
            .ireq = true};
        v.reportMethod = {
            .method = QStringLiteral("Ocenę mikroklimatu zimnego przeprowadzono zgodnie z normą PN-EN ISO "
                                     "11079, wyznaczając wskaźniki IREQ, temperaturę siły chłodzącej "
                                     "powietrza i dopuszczalny czas przebywania pracownika."),
            .conditions = QStringLiteral(
                "Pomiary wykonano w czasie typowej pracy, po ustabilizowaniu się wskazań przyrządów.")};
        v.reportTab = {.caption = QStringLiteral("Mikroklimat zimny"),
                       .layoutStem = QStringLiteral("MIKROKLIMATZ"),
                       .alwaysLandscape = true,
                       .rank = 11};
        v.dueDate = {.rank = 5};
        return v;
    }();
    return vocabulary;
}

} // namespace tvx::measure::microclimate
