#include "ClothingVocabulary.h"

namespace tvx::measure::clothing {

const DomainVocabulary& clothingVocabulary()
{
    static const DomainVocabulary vocabulary = [] {
        DomainVocabulary v;
        v.identity = {.name = QStringLiteral("Odporność cieplna zestawu odzieży"),
                      .installRank = 17,
                      .sampleMethodRank = 16,
                      .methodCatalogueRank = 17};
        v.registers = {.order = QStringLiteral("Ocena oporności cieplnej zestawu odzieży."),
                       .sample = QStringLiteral("Clo."),
                       .due = QStringLiteral("Odporność cieplna zestawu odzieży"),
                       .review = QStringLiteral("Ocena oporności cieplnej zestawu odzieży."),
                       .reviewPrint = QStringLiteral("Ocena oporności cieplnej zestawu odzieży.")};
        v.methodCard = {.cardName = QStringLiteral("Ocena oporności cieplnej zestawu odzieży."),
                        .budgetB = {QStringLiteral("Niepewność metody"), QStringLiteral("clo")},
                        .ownEstimateUnit = QStringLiteral("clo"),
                        .quantLimitUnit = QStringLiteral("clo"),
                        .resultPlacesCaption = QStringLiteral("Wskaźnik Icl (miejsc po przecinku)"),
                        .multiplePlacesEnabled = false};
        v.reportMethod = {
            .method = QStringLiteral(
                "Izolacyjność cieplną zestawu odzieży wyznaczono zgodnie z normą PN-EN ISO 9920."),
            .conditions = QStringLiteral("Badania wykonano w warunkach laboratoryjnych.")};
        v.reportRefusal =
            QStringLiteral("Program nie drukuje sprawozdania z badań dla oporności cieplnej odzieży.");
        return v;
    }();
    return vocabulary;
}

} // namespace tvx::measure::clothing
