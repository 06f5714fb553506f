/*
 * Supplies the names, ranks and texts under which the two lighting domains appear in the
 * registers, the method card, the report and its limits table. Each function builds its
 * DomainVocabulary once, on the first call, in a lambda that initialises a function-local static,
 * and then returns that same object by reference. The two domains differ in names, ranks, report
 * texts and the way their limits are printed, while their method cards are alike.
 */
#include "LightingVocabulary.h"

namespace tvx::measure::lighting {

const DomainVocabulary& workplaceLightingVocabulary()
{
    // The lambda runs once, because C++ initialises a function-local static a single time even
    // when first calls race.
    static const DomainVocabulary vocabulary = [] {
        DomainVocabulary v;
        // The ranks place the domain in each ordered list. Emergency lighting is one rank after
        // workplace lighting in every list but sampleMethodRank, where it is 10 against 7.
        v.identity = {.name = QStringLiteral("Oświetlenie miejsc pracy"),
                      .reportName = QStringLiteral("Oświetlenie miejsc pracy"),
                      .reportStage = QStringLiteral("Tabele - Oświetlenie miejsc pracy"),
                      .installRank = 7,
                      .sampleMethodRank = 7,
                      .methodCatalogueRank = 13,
                      .methodologyRank = 13,
                      .resultTableRank = 9,
                      .dateUnionRank = 4};
        // Both domains share the sample register label "Oświetlenie.", while the other labels
        // carry the domain name.
        v.registers = {.order = QStringLiteral("Oświetlenie miejsc pracy."),
                       .sample = QStringLiteral("Oświetlenie."),
                       .due = QStringLiteral("Oświetlenie miejsc pracy"),
                       .review = QStringLiteral("Oświetlenie miejsc pracy."),
                       .reviewPrint = QStringLiteral("Oświetlenie miejsc pracy.")};
        // BudgetA as the second component matches budgetUncertainty, which combines both budget
        // parts, all in lx. multiplePlacesEnabled is off, just as the sample methods set
        // limitBasis to false.
        v.methodCard = {.cardName = QStringLiteral("Oświetlenie miejsc pracy."),
                        .budgetB = {QStringLiteral("Niepewność oprzyrządowania"), QStringLiteral("lx")},
                        .second = SecondUncertainty::BudgetA,
                        .budgetA = {QStringLiteral("Powtarzalność/Odtwarzalność"), QStringLiteral("lx")},
                        .ownEstimateUnit = QStringLiteral("lx"),
                        .quantLimitUnit = QStringLiteral("lx"),
                        .resultPlacesCaption = QStringLiteral("Średnie natężenie (miejsc po przecinku)"),
                        .multiplePlacesEnabled = false};
        // Method and conditions are fixed sentences for the report, naming the standard the domain
        // is measured by.
        v.reportMethod = {
            .method = QStringLiteral(
                "Pomiary natężenia oświetlenia wykonano zgodnie z normą PN-EN 12464-1, w punktach siatki "
                "pomiarowej obejmującej pola zadania i ich bezpośrednie otoczenie. Wyznaczono średnie "
                "natężenie oświetlenia i równomierność oświetlenia."),
            .conditions = QStringLiteral("Pomiary wykonano przy włączonym oświetleniu elektrycznym, po "
                                         "ustabilizowaniu się strumienia świetlnego źródeł światła.")};
        // Rank 12 puts this tab just before emergency lighting's tab at 13.
        v.reportTab = {.caption = QStringLiteral("Oświetlenie miejsc pracy"), .rank = 12};
        // Workplace limits come from the lighting requirements flag, while emergency lighting
        // names an RTF fragment instead.
        v.reportLimits = {.lightingRequirements = true, .rank = 5};
        return v;
    }();
    return vocabulary;
}

const DomainVocabulary& emergencyLightingVocabulary()
{
    static const DomainVocabulary vocabulary = [] {
        DomainVocabulary v;
        v.identity = {.name = QStringLiteral("Oświetlenie ewakuacyjne"),
                      .reportName = QStringLiteral("Oświetlenie ewakuacyjne"),
                      .reportStage = QStringLiteral("Tabele - Oświetlenie ewakuacyjne"),
                      .installRank = 8,
                      .sampleMethodRank = 10,
                      .methodCatalogueRank = 14,
                      .methodologyRank = 14,
                      .resultTableRank = 10,
                      .dateUnionRank = 5};
        v.registers = {.order = QStringLiteral("Oświetlenie ewakuacyjne."),
                       .sample = QStringLiteral("Oświetlenie."),
                       .due = QStringLiteral("Oświetlenie ewakuacyjne"),
                       .review = QStringLiteral("Oświetlenie ewakuacyjne."),
                       .reviewPrint = QStringLiteral("Oświetlenie ewakuacyjne.")};
        v.methodCard = {.cardName = QStringLiteral("Oświetlenie ewakuacyjne."),
                        .budgetB = {QStringLiteral("Niepewność oprzyrządowania"), QStringLiteral("lx")},
                        .second = SecondUncertainty::BudgetA,
                        .budgetA = {QStringLiteral("Powtarzalność/Odtwarzalność"), QStringLiteral("lx")},
                        .ownEstimateUnit = QStringLiteral("lx"),
                        .quantLimitUnit = QStringLiteral("lx"),
                        .resultPlacesCaption = QStringLiteral("Średnie natężenie (miejsc po przecinku)"),
                        .multiplePlacesEnabled = false};
        // The emergency texts speak of measuring after the main supply is cut, as the sample
        // conditions do.
        v.reportMethod = {
            .method = QStringLiteral(
                "Pomiary natężenia oświetlenia awaryjnego ewakuacyjnego wykonano zgodnie z normą PN-EN 1838, "
                "na drogach ewakuacyjnych i w strefach otwartych, po zaniku zasilania podstawowego."),
            .conditions = QStringLiteral("Pomiary wykonano po odłączeniu oświetlenia podstawowego, w "
                                         "warunkach wykluczających wpływ światła dziennego.")};
        v.reportTab = {.caption = QStringLiteral("Oświetlenie ewakuacyjna"), .rank = 13};
        // Limits are printed from the NDSOSWAW.rtf fragment, ranked 6, after workplace lighting's
        // 5.
        v.reportLimits = {.fragment = QStringLiteral("NDSOSWAW.rtf"), .rank = 6};
        return v;
    }();
    return vocabulary;
}

} // namespace tvx::measure::lighting
