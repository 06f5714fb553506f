#include "EnvironmentVocabulary.h"

namespace tvx::measure::environment {

const DomainVocabulary& environmentVocabulary()
{
    static const DomainVocabulary vocabulary = [] {
        DomainVocabulary v;
        v.identity = {.name = QStringLiteral("Emisja hałasu do środowiska od instalacji"),
                      .installRank = 18,
                      .sampleMethodRank = 17,
                      .methodCatalogueRank = 7};
        v.registers = {.order = QStringLiteral("Emisja hałasu do środowiska od instalacji i urządzeń."),
                       .sample = QStringLiteral("Hałas."),
                       .due = QStringLiteral("Emisja hałasu do środowiska od instalacji"),
                       .review = QStringLiteral("Emisja hałasu do środowiska od instalacji i urządzeń."),
                       .reviewPrint =
                           QStringLiteral("Emisja hałasu do środowiska od instalacji i urządzeń.")};
        v.methodCard = {.cardName = QStringLiteral("Emisja hałasu do środowiska od instalacji i urządzeń."),
                        .budgetB = {QStringLiteral("Niepewność oprzyrządowania"), QStringLiteral("dB")},
                        .ownEstimateUnit = QStringLiteral("dB"),
                        .quantLimitUnit = QStringLiteral("dB")};
        v.reportMethod = {
            .method = QStringLiteral("Pomiary hałasu emitowanego do środowiska przez instalacje i urządzenia "
                                     "wykonano metodą referencyjną, zgodnie z obowiązującymi przepisami "
                                     "dotyczącymi pomiarów poziomów hałasu w środowisku."),
            .conditions = QStringLiteral("Pomiary wykonano przy ustalonej pracy źródeł hałasu i warunkach "
                                         "atmosferycznych spełniających wymagania metody.")};
        v.reportRefusal = QStringLiteral("Sprawozdanie z badań emisji hałasu od instalacji i urządzeń "
                                         "wydrukuj z formularza \"Emisja hałasu do środowiska\".");
        return v;
    }();
    return vocabulary;
}

} // namespace tvx::measure::environment
