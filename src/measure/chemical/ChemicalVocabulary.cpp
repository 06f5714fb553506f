#include "ChemicalVocabulary.h"

namespace tvx::measure::chemical {

const DomainVocabulary& chemicalPersonalVocabulary()
{
    static const DomainVocabulary vocabulary = [] {
        DomainVocabulary v;
        v.identity = {
            .name = QStringLiteral("Chemia (w tym metale) próbki powietrza metoda dozymetrii indywidualnej"),
            .methodListName = QStringLiteral("Chemia (w tym metale), met. dozymetrii"),
            .reportName = QStringLiteral("Czynnik chemiczny"),
            .reportStage = QStringLiteral("Tabele - czynniki chemiczne metoda dozymetryczna"),
            .fragmentPrefix = QStringLiteral("CHDI"),
            .installRank = 2,
            .sampleMethodRank = 4,
            .methodCatalogueRank = 0,
            .methodologyRank = 0,
            .resultTableRank = 14,
            .assessmentRank = 9,
            .dateUnionRank = 9};
        v.registers = {
            .order = QStringLiteral("Badania chemiczne, metoda dozymetrii indywidualnej."),
            .sample = QStringLiteral("Chemia, metoda dozymetryczna."),
            .due = QStringLiteral("Substancje chemiczne"),
            .review = QStringLiteral("Substancje chemiczne. "),
            .reviewPrint = QStringLiteral(
                "Pobieranie próbek powietrza do oznaczeń chemicznych metodą dozymetrii indywidualnej.")};
        v.methodCard = {
            .cardName = QStringLiteral("Ochrona czystości powietrza. Pobieranie próbek powietrza do oznaczeń "
                                       "chemicznych metodą dozymetrii indywidualnej."),
            .budgetB = {QStringLiteral("Niepewność pobierania próbki powietrza"), QStringLiteral("dm3/min")},
            .second = SecondUncertainty::BudgetA,
            .budgetA = {QStringLiteral("Niepewność oznaczenia związku w próbce"), QStringLiteral("mg")},
            .ownEstimateUnit = QStringLiteral("mg/m3"),
            .quantLimitUnit = QStringLiteral("mg"),
            .factorFieldsEnabled = true};
        v.reportMethod = {.method = QStringLiteral(
                              "Próbki powietrza pobierano metodą dozymetrii indywidualnej, w strefie "
                              "oddychania pracownika, przez czas reprezentatywny dla zmiany roboczej. "
                              "Stężenia czynników chemicznych oznaczono metodami wskazanymi w tabeli zakresu "
                              "badań, a wskaźniki narażenia wyznaczono zgodnie z normą PN-Z-04008-7."),
                          .conditions = QStringLiteral(
                              "Próbki pobierano podczas normalnej pracy na stanowiskach, przy typowym "
                              "przebiegu procesu technologicznego i pracującej wentylacji."),
                          .subcontracted = true,
                          .portrait = false};
        v.reportTab = {.caption = QStringLiteral("Chemia dozymetria indywidualna"),
                       .layoutStem = QStringLiteral("CHEMIADO"),
                       .sortOrder = true,
                       .rank = 0};
        v.dueDate = {.ratioFields = {QStringLiteral("KCw")}, .lowestRatio = 0.1, .rank = 6};
        return v;
    }();
    return vocabulary;
}

const DomainVocabulary& chemicalStationaryVocabulary()
{
    static const DomainVocabulary vocabulary = [] {
        DomainVocabulary v;
        v.identity = {.name = QStringLiteral("Chemia (w tym metale) próbki powietrza metoda stacjonarna"),
                      .methodListName = QStringLiteral("Chemia (w tym metale), met. stacjonarna"),
                      .reportName = QStringLiteral("Czynnik chemiczny"),
                      .reportStage = QStringLiteral("Tabele - czynniki chemiczne metoda stacjonarna"),
                      .fragmentPrefix = QStringLiteral("CHST"),
                      .installRank = 5,
                      .sampleMethodRank = 5,
                      .methodCatalogueRank = 1,
                      .methodologyRank = 1,
                      .resultTableRank = 15,
                      .assessmentRank = 11,
                      .dateUnionRank = 10};
        v.registers = {.order = QStringLiteral("Badania chemiczne,  metoda stacjonarna."),
                       .sample = QStringLiteral("Chemia, metoda stacjonarna."),
                       .due = QStringLiteral("Substancje chemiczne"),
                       .review = QStringLiteral("Substancje chemiczne. "),
                       .reviewPrint = QStringLiteral(
                           "Pobieranie próbek powietrza do oznaczeń chemicznych metodą stacjonarną.")};
        v.methodCard = {
            .cardName = QStringLiteral("Ochrona czystości powietrza. Pobieranie próbek powietrza do oznaczeń "
                                       "chemicznych metodą stacjonarną."),
            .budgetB = {QStringLiteral("Niepewność pobierania próbki powietrza"), QStringLiteral("dm3/min")},
            .second = SecondUncertainty::BudgetA,
            .budgetA = {QStringLiteral("Niepewność oznaczenia związku w próbce"), QStringLiteral("mg")},
            .ownEstimateUnit = QStringLiteral("mg/m3"),
            .quantLimitUnit = QStringLiteral("mg"),
            .factorFieldsEnabled = true};
        v.reportMethod = {
            .method = QStringLiteral("Próbki powietrza pobierano metodą stacjonarną, w punktach pomiarowych "
                                     "usytuowanych w strefie oddychania pracowników. Stężenia czynników "
                                     "chemicznych oznaczono metodami wskazanymi w tabeli zakresu badań, a "
                                     "wskaźniki narażenia wyznaczono zgodnie z normą PN-Z-04008-7."),
            .conditions =
                QStringLiteral("Próbki pobierano podczas normalnej pracy na stanowiskach, przy typowym "
                               "przebiegu procesu technologicznego i pracującej wentylacji."),
            .subcontracted = true,
            .portrait = false};
        v.reportTab = {.caption = QStringLiteral("Chemia metoda stacjonarna"),
                       .layoutStem = QStringLiteral("CHEMIAST"),
                       .sortOrder = true,
                       .rank = 1};
        v.dueDate = {.ratioFields = {QStringLiteral("KXg")}, .lowestRatio = 0.1, .rank = 7};
        return v;
    }();
    return vocabulary;
}

const DomainVocabulary& chemicalInstrumentVocabulary()
{
    static const DomainVocabulary vocabulary = [] {
        DomainVocabulary v;
        v.identity = {.name = QStringLiteral("Chemia pomiary za pomocą przyrządów o bezpośrednim odczycie"),
                      .reportName = QStringLiteral("Czynnik chemiczny"),
                      .reportStage =
                          QStringLiteral("Tabele - czynniki chemiczne przyrządy o szybkim odczycie"),
                      .fragmentPrefix = QStringLiteral("CHGT"),
                      .placeholderLetters = QStringLiteral("CG"),
                      .installRank = 6,
                      .sampleMethodRank = 6,
                      .methodCatalogueRank = 2,
                      .methodologyRank = 2,
                      .resultTableRank = 16,
                      .assessmentRank = 10,
                      .dateUnionRank = 11};
        v.registers = {
            .order = QStringLiteral("Badania chemiczne, przyrządy o bezpośrednim odczycie."),
            .sample = QStringLiteral("Chemia, bezpośredni odczyt."),
            .due = QStringLiteral("Substancje chemiczne"),
            .review = QStringLiteral("Substancje chemiczne. "),
            .reviewPrint = QStringLiteral(
                "Pobieranie próbek powietrza za pomocą elektrycznych przyrządów o bezpośrednim odczycie.")};
        v.methodCard = {
            .cardName = QStringLiteral("Ochrona czystości powietrza. Pobieranie próbek powietrza za pomocą "
                                       "elektrycznych przyrządów o bezpośrednim odczycie."),
            .budgetB = {QStringLiteral("Niepewność oprzyrządowania"), QStringLiteral("mg/m3")},
            .second = SecondUncertainty::BudgetA,
            .budgetA = {QStringLiteral("Dodatkowa składowa niepewności"), QStringLiteral("mg/m3")},
            .ownEstimateUnit = QStringLiteral("mg/m3"),
            .quantLimitUnit = QStringLiteral("ppm"),
            .factorFieldsEnabled = true,
            .ppmFactorCaption = QStringLiteral("Przelicznik z ppm na mg/m3")};
        v.reportMethod = {
            .method = QStringLiteral("Stężenia czynników chemicznych zmierzono przyrządami o bezpośrednim "
                                     "odczycie, w strefie oddychania pracowników, zgodnie z instrukcjami "
                                     "producentów przyrządów i procedurami laboratorium."),
            .conditions = QStringLiteral("Pomiary wykonano podczas normalnej pracy na stanowiskach, przy "
                                         "typowym przebiegu procesu technologicznego."),
            .portrait = false};
        v.reportTab = {.caption = QStringLiteral("Chemia przyrządy o szybkim odczycie"),
                       .layoutStem = QStringLiteral("CHEMIAGT"),
                       .sortOrder = true,
                       .rank = 2};
        v.dueDate = {.ratioFields = {QStringLiteral("KXg")}, .lowestRatio = 0.1, .rank = 8};
        return v;
    }();
    return vocabulary;
}

} // namespace tvx::measure::chemical
