#include "DustVocabulary.h"

namespace tvx::measure::dust {

const DomainVocabulary& dustPersonalVocabulary()
{
    static const DomainVocabulary vocabulary = [] {
        DomainVocabulary v;
        v.identity = {.name = QStringLiteral("Pyły przemysłowe metoda dozymetrii indywidualnej"),
                      .methodListName = QStringLiteral("Pyły, met. dozymetrii indywidualnej"),
                      .reportName = QStringLiteral("Pyły przemysłowe"),
                      .reportStage = QStringLiteral("Tabele - Pyły metoda dozymetryczna"),
                      .installRank = 9,
                      .sampleMethodRank = 1,
                      .methodCatalogueRank = 3,
                      .methodologyRank = 3,
                      .resultTableRank = 11,
                      .assessmentRank = 12,
                      .dateUnionRank = 6};
        v.registers = {.order = QStringLiteral("Pyły, metoda dozymetrii indywidualnej."),
                       .sample = QStringLiteral("Pyły, metoda dozymetryczna."),
                       .due = QStringLiteral("Pyły"),
                       .review = QStringLiteral("Badania zawartości pyłu."),
                       .reviewPrint = QStringLiteral(
                           "Badania zawartości pyłu. Oznaczanie pyłu całkowitego i respirabilnego na "
                           "stanowiskach pracy metodą dozymetrii indywidualnej.")};
        v.methodCard = {
            .cardName = QStringLiteral(
                "Ochrona czystości powietrza. Badania zawartości pyłu. Oznaczanie pyłu całkowitego i "
                "respirabilnego na stanowiskach pracy metodą dozymetrii indywidualnej."),
            .budgetB = {QStringLiteral("Niepewność pobierania próbki powietrza"), QStringLiteral("dm3/min")},
            .second = SecondUncertainty::BudgetA,
            .budgetA = {QStringLiteral("Niepewność analizy wagowej"), QStringLiteral("mg")},
            .ownEstimateUnit = QStringLiteral("mg/m3"),
            .quantLimitUnit = QStringLiteral("mg")};
        v.reportMethod = {.method = QStringLiteral(
                              "Próbki pyłu pobierano metodą dozymetrii indywidualnej na sączki pomiarowe, a "
                              "stężenia pyłu całkowitego i respirabilnego oznaczono metodą "
                              "filtracyjno-wagową zgodnie z normami PN-Z-04030-05 i PN-Z-04030-06."),
                          .conditions = QStringLiteral(
                              "Próbki pobierano podczas normalnej pracy na stanowiskach, przy typowym "
                              "przebiegu procesu technologicznego i pracującej wentylacji."),
                          .portrait = false};
        v.reportTab = {.caption = QStringLiteral("Pyły dozymetria indywidualna"),
                       .layoutStem = QStringLiteral("PYLDO"),
                       .rank = 3};
        v.dueDate = {
            .ratioFields = {QStringLiteral("KCwC"), QStringLiteral("KCwR")}, .lowestRatio = 0.1, .rank = 9};
        return v;
    }();
    return vocabulary;
}

const DomainVocabulary& dustStationaryVocabulary()
{
    static const DomainVocabulary vocabulary = [] {
        DomainVocabulary v;
        v.identity = {.name = QStringLiteral("Pyły przemysłowe metoda stacjonarna"),
                      .methodListName = QStringLiteral("Pyły, met. stacjonarna"),
                      .reportName = QStringLiteral("Pyły przemysłowe"),
                      .reportStage = QStringLiteral("Tabele - Pyły metoda stacjonarna"),
                      .installRank = 10,
                      .sampleMethodRank = 2,
                      .methodCatalogueRank = 4,
                      .methodologyRank = 5,
                      .resultTableRank = 13,
                      .assessmentRank = 14,
                      .dateUnionRank = 7};
        v.registers = {.order = QStringLiteral("Pyły, metoda stacjonarna."),
                       .sample = QStringLiteral("Pyły, metoda stacjonarna."),
                       .due = QStringLiteral("Pyły"),
                       .review = QStringLiteral("Badania zawartości pyłu."),
                       .reviewPrint =
                           QStringLiteral("Badania zawartości pyłu. Oznaczanie pyłu całkowitego i "
                                          "respirabilnego na stanowiskach pracy metodą stacjonarną.")};
        v.methodCard = {
            .cardName =
                QStringLiteral("Ochrona czystości powietrza. Badania zawartości pyłu. Oznaczanie pyłu "
                               "całkowitego i respirabilnego na stanowiskach pracy metodą stacjonarną."),
            .budgetB = {QStringLiteral("Niepewność pobierania próbki powietrza"), QStringLiteral("dm3/min")},
            .second = SecondUncertainty::BudgetA,
            .budgetA = {QStringLiteral("Niepewność analizy wagowej"), QStringLiteral("mg")},
            .ownEstimateUnit = QStringLiteral("mg/m3"),
            .quantLimitUnit = QStringLiteral("mg")};
        v.reportMethod = {.method = QStringLiteral(
                              "Próbki pyłu pobierano metodą stacjonarną w strefie oddychania pracowników, a "
                              "stężenia pyłu całkowitego i respirabilnego oznaczono metodą "
                              "filtracyjno-wagową zgodnie z normami PN-Z-04030-05 i PN-Z-04030-06."),
                          .conditions = QStringLiteral(
                              "Próbki pobierano podczas normalnej pracy na stanowiskach, przy typowym "
                              "przebiegu procesu technologicznego i pracującej wentylacji."),
                          .portrait = false};
        v.reportTab = {.caption = QStringLiteral("Pyły metoda stacjonarna"),
                       .layoutStem = QStringLiteral("PYLST"),
                       .rank = 4};
        v.dueDate = {
            .ratioFields = {QStringLiteral("KXgC"), QStringLiteral("KXgR")}, .lowestRatio = 0.1, .rank = 11};
        return v;
    }();
    return vocabulary;
}

const DomainVocabulary& fibreVocabulary()
{
    static const DomainVocabulary vocabulary = [] {
        DomainVocabulary v;
        v.identity = {.name = QStringLiteral("Pyły i włókna respirabilne metoda dozymetrii indywidualnej"),
                      .methodListName =
                          QStringLiteral("Pyły i włókna respirabilne met. dozymetrii indywidualnej"),
                      .reportName = QStringLiteral("Pyły i włókna respirabilne"),
                      .reportStage = QStringLiteral("Tabele - Pyły i włókna respirabilne "),
                      .installRank = 11,
                      .sampleMethodRank = 3,
                      .methodCatalogueRank = 18,
                      .methodologyRank = 4,
                      .resultTableRank = 12,
                      .assessmentRank = 13,
                      .dateUnionRank = 8};
        v.registers = {
            .order = QStringLiteral("Pyły i włókna respirabilne, metoda dozymetrii indywidualnej."),
            .sample = QStringLiteral("Pyły i włókna respirabilne"),
            .due = QStringLiteral("Pyły i włókna respirabilne"),
            .review = QStringLiteral("Badania zawartości pyłu całkowitego i włókien respirabilnych."),
            .reviewPrint = QStringLiteral("Badania zawartości pyłu. Oznaczanie pyłu całkowitego i włókien "
                                          "respirabilnych metodą dozymetrii indywidualnej")};
        v.methodCard = {
            .cardName =
                QStringLiteral("Ochrona czystości powietrza. Badania zawartości pyłu. Oznaczanie pyłu "
                               "całkowitego i włókien respirabilnych metodą dozymetrii indywidualnej"),
            .budgetB = {QStringLiteral("Niepewność pobierania próbki powietrza"), QStringLiteral("dm3/min")},
            .second = SecondUncertainty::BudgetA,
            .budgetA = {QStringLiteral("Niepewność analizy wagowej"), QStringLiteral("mg")},
            .budgetC = {QStringLiteral("Niepewność oznaczenia włókien na sączku"), QStringLiteral("włókien")},
            .ownEstimateUnit = QStringLiteral("wł./cm3"),
            .quantLimitUnit = QStringLiteral("mg"),
            .ppmFactorCaption = QStringLiteral("Granica oznaczalnosci (włókien/mm2)")};
        v.reportMethod = {
            .method = QStringLiteral(
                "Próbki pyłów i włókien respirabilnych pobierano metodą dozymetrii indywidualnej, a ich "
                "stężenia oznaczono zgodnie z metodami wskazanymi w tabeli zakresu badań."),
            .conditions = QStringLiteral("Próbki pobierano podczas normalnej pracy na stanowiskach, przy "
                                         "typowym przebiegu procesu technologicznego."),
            .subcontracted = true,
            .portrait = false};
        v.reportTab = {.caption = QStringLiteral("Pyły i włókna respirabilne"),
                       .layoutStem = QStringLiteral("PYLWL"),
                       .rank = 16};
        v.dueDate = {
            .ratioFields = {QStringLiteral("KCwC"), QStringLiteral("KCwR")}, .lowestRatio = 0.1, .rank = 10};
        return v;
    }();
    return vocabulary;
}

} // namespace tvx::measure::dust
