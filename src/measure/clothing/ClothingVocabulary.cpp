#include "ClothingVocabulary.h"

namespace tvx::measure::clothing {

const DomainVocabulary& clothingVocabulary()
{
    static const DomainVocabulary vocabulary = [] {
        DomainVocabulary v;
        v.registers = {.order = QStringLiteral("Ocena oporności cieplnej zestawu odzieży."),
                       .sample = QStringLiteral("Clo."),
                       .due = QStringLiteral("Odporność cieplna zestawu odzieży"),
                       .review = QStringLiteral("Ocena oporności cieplnej zestawu odzieży."),
                       .reviewPrint = QStringLiteral("Ocena oporności cieplnej zestawu odzieży.")};
        return v;
    }();
    return vocabulary;
}

} // namespace tvx::measure::clothing
