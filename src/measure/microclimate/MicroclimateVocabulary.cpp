#include "MicroclimateVocabulary.h"

namespace tvx::measure::microclimate {

const DomainVocabulary& moderateEnvironmentVocabulary()
{
    static const DomainVocabulary vocabulary = [] {
        DomainVocabulary v;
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
        return v;
    }();
    return vocabulary;
}

const DomainVocabulary& hotEnvironmentVocabulary()
{
    static const DomainVocabulary vocabulary = [] {
        DomainVocabulary v;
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
