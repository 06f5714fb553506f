#include "ChemicalVocabulary.h"

namespace tvx::measure::chemical {

const DomainVocabulary& chemicalPersonalVocabulary()
{
    static const DomainVocabulary vocabulary = [] {
        DomainVocabulary v;
        v.registers = {
            .order = QStringLiteral("Badania chemiczne, metoda dozymetrii indywidualnej."),
            .sample = QStringLiteral("Chemia, metoda dozymetryczna."),
            .due = QStringLiteral("Substancje chemiczne"),
            .review = QStringLiteral("Substancje chemiczne. "),
            .reviewPrint = QStringLiteral(
                "Pobieranie próbek powietrza do oznaczeń chemicznych metodą dozymetrii indywidualnej.")};
        return v;
    }();
    return vocabulary;
}

const DomainVocabulary& chemicalStationaryVocabulary()
{
    static const DomainVocabulary vocabulary = [] {
        DomainVocabulary v;
        v.registers = {.order = QStringLiteral("Badania chemiczne,  metoda stacjonarna."),
                       .sample = QStringLiteral("Chemia, metoda stacjonarna."),
                       .due = QStringLiteral("Substancje chemiczne"),
                       .review = QStringLiteral("Substancje chemiczne. "),
                       .reviewPrint = QStringLiteral(
                           "Pobieranie próbek powietrza do oznaczeń chemicznych metodą stacjonarną.")};
        return v;
    }();
    return vocabulary;
}

const DomainVocabulary& chemicalInstrumentVocabulary()
{
    static const DomainVocabulary vocabulary = [] {
        DomainVocabulary v;
        v.registers = {
            .order = QStringLiteral("Badania chemiczne, przyrządy o bezpośrednim odczycie."),
            .sample = QStringLiteral("Chemia, bezpośredni odczyt."),
            .due = QStringLiteral("Substancje chemiczne"),
            .review = QStringLiteral("Substancje chemiczne. "),
            .reviewPrint = QStringLiteral(
                "Pobieranie próbek powietrza za pomocą elektrycznych przyrządów o bezpośrednim odczycie.")};
        return v;
    }();
    return vocabulary;
}

} // namespace tvx::measure::chemical
