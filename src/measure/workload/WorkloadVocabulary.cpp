#include "WorkloadVocabulary.h"

namespace tvx::measure::workload {

const DomainVocabulary& tableMethodVocabulary()
{
    static const DomainVocabulary vocabulary = [] {
        DomainVocabulary v;
        v.identity = {.name = QStringLiteral("Wydatek energetyczny (metoda tablicowa)"),
                      .reportName = QStringLiteral("Wydatek energetyczny oceniany metodą tabelaryczną "),
                      .reportStage = QStringLiteral("Tabele - Wydatek energetyczny"),
                      .installRank = 16,
                      .sampleMethodRank = 15,
                      .methodCatalogueRank = 15,
                      .methodologyRank = 16,
                      .resultTableRank = 8,
                      .assessmentRank = 7,
                      .dateUnionRank = 13};
        v.registers = {.order = QStringLiteral("Określanie tempa metabolizmu. Metoda tablicowa."),
                       .sample = QStringLiteral("Metabolizm."),
                       .due = QStringLiteral("Wydatek energetyczny"),
                       .review = QStringLiteral("Określanie tempa metabolizmu. Metoda tablicowa."),
                       .reviewPrint = QStringLiteral("Określanie tempa metabolizmu. Metoda tablicowa.")};
        v.methodCard = {.cardName = QStringLiteral("Określanie tempa metabolizmu. Metoda tablicowa."),
                        .budgetB = {QStringLiteral("Niepewność metody"), QStringLiteral("W/m2")},
                        .ownEstimateUnit = QStringLiteral("W/m2"),
                        .quantLimitUnit = QStringLiteral("W/m2"),
                        .multiplePlacesEnabled = false};
        v.reportMethod = {
            .method =
                QStringLiteral("Wydatek energetyczny oceniono metodą chronometrażowo-tabelaryczną Lehmanna, "
                               "na podstawie obserwacji czynności pracownika w czasie zmiany roboczej."),
            .conditions = QStringLiteral("Obserwacje prowadzono w czasie typowej zmiany roboczej.")};
        v.reportTab = {.caption = QStringLiteral("Wydatek energetyczny metoda tablicowa"), .rank = 15};
        v.reportLimits = {.fragment = QStringLiteral("NDSWYDATEK.rtf"), .rank = 3};
        return v;
    }();
    return vocabulary;
}

const DomainVocabulary& ventilationVocabulary()
{
    static const DomainVocabulary vocabulary = [] {
        DomainVocabulary v;
        v.identity = {.name = QStringLiteral("Wydatek energetyczny (metoda wentylacji płuc)"),
                      .reportName = QStringLiteral("Wydatek energetyczny oceniany metodą wentylacji płuc"),
                      .reportStage = QStringLiteral("Tabele - Wydatek energetyczny"),
                      .installRank = 15,
                      .sampleMethodRank = 14,
                      .methodCatalogueRank = 16,
                      .methodologyRank = 15,
                      .resultTableRank = 7,
                      .assessmentRank = 8,
                      .dateUnionRank = 12};
        v.registers = {.order = QStringLiteral("Określanie tempa metabolizmu. Metoda wentylacji płuc."),
                       .sample = QStringLiteral("Metabolizm."),
                       .due = QStringLiteral("Wydatek energetyczny"),
                       .review = QStringLiteral("Określanie tempa metabolizmu. Metoda wentylacji płuc."),
                       .reviewPrint =
                           QStringLiteral("Określanie tempa metabolizmu. Metoda wentylacji płuc.")};
        v.methodCard = {.cardName = QStringLiteral("Określanie tempa metabolizmu. Metoda wentylacji płuc."),
                        .budgetB = {QStringLiteral("Niepewność oprzyrządowania"), QStringLiteral("W/m2")},
                        .second = SecondUncertainty::BudgetA,
                        .budgetA = {QStringLiteral("Powtarzalność/Odtwarzalność"), QStringLiteral("W/m2")},
                        .ownEstimateUnit = QStringLiteral("W/m2"),
                        .quantLimitUnit = QStringLiteral("W/m2"),
                        .multiplePlacesEnabled = false};
        v.reportMethod = {
            .method = QStringLiteral(
                "Wydatek energetyczny wyznaczono metodą pomiaru wentylacji płuc, na podstawie objętości "
                "powietrza wydychanego przez pracownika podczas wykonywania poszczególnych czynności."),
            .conditions = QStringLiteral("Pomiary wykonano w czasie typowej zmiany roboczej.")};
        v.reportTab = {.caption = QStringLiteral("Wydatek energetyczny metoda wentylacji"), .rank = 14};
        v.reportLimits = {.fragment = QStringLiteral("NDSWYDATEK.rtf"), .rank = 3};
        return v;
    }();
    return vocabulary;
}

} // namespace tvx::measure::workload
