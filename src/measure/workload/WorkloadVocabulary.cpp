#include "WorkloadVocabulary.h"

namespace tvx::measure::workload {

const DomainVocabulary& tableMethodVocabulary()
{
    static const DomainVocabulary vocabulary = [] {
        DomainVocabulary v;
        v.registers = {.order = QStringLiteral("Określanie tempa metabolizmu. Metoda tablicowa."),
                       .sample = QStringLiteral("Metabolizm."),
                       .due = QStringLiteral("Wydatek energetyczny"),
                       .review = QStringLiteral("Określanie tempa metabolizmu. Metoda tablicowa."),
                       .reviewPrint = QStringLiteral("Określanie tempa metabolizmu. Metoda tablicowa.")};
        return v;
    }();
    return vocabulary;
}

const DomainVocabulary& ventilationVocabulary()
{
    static const DomainVocabulary vocabulary = [] {
        DomainVocabulary v;
        v.registers = {.order = QStringLiteral("Określanie tempa metabolizmu. Metoda wentylacji płuc."),
                       .sample = QStringLiteral("Metabolizm."),
                       .due = QStringLiteral("Wydatek energetyczny"),
                       .review = QStringLiteral("Określanie tempa metabolizmu. Metoda wentylacji płuc."),
                       .reviewPrint =
                           QStringLiteral("Określanie tempa metabolizmu. Metoda wentylacji płuc.")};
        return v;
    }();
    return vocabulary;
}

} // namespace tvx::measure::workload
