/*
 * Builds the labels, ranks and report texts of the two vibration domains. Each is held in a
 * function-local static DomainVocabulary, filled once by a lambda on the first call and returned
 * by reference, so every caller shares one instance. Both builders fill the same groups of fields.
 * The hand-arm one differs in its texts, its ranks and its due-date fields, which name one result
 * per hand.
 */
#include "VibrationVocabulary.h"

namespace tvx::measure::vibration {

const DomainVocabulary& wholeBodyVocabulary()
{
    // Function-local static initialisation runs the lambda once, even when the first calls come
    // from several threads, and the returned reference stays valid for the rest of the program.
    static const DomainVocabulary vocabulary = [] {
        DomainVocabulary v;
        // Each rank here is one less than the hand-arm value in the same field, and reportProgress
        // is 40 against 45.
        v.identity = {.name = QStringLiteral("Drgania o działaniu ogólnym"),
                      .reportName = QStringLiteral("Drgania o działaniu ogólnym"),
                      .reportStage = QStringLiteral("Tabele - Drgania ogólne"),
                      .installRank = 3,
                      .sampleMethodRank = 8,
                      .methodCatalogueRank = 8,
                      .methodologyRank = 8,
                      .resultTableRank = 2,
                      .reportProgress = 40,
                      .assessmentRank = 2,
                      .dateUnionRank = 2};
        // The sample text is the same for both vibration kinds; the other register texts name the
        // kind.
        v.registers = {.order = QStringLiteral("Ekspozycja zawodowa na drgania ogólne."),
                       .sample = QStringLiteral("Drgania."),
                       .due = QStringLiteral("Drgania o działaniu ogólnym"),
                       .review = QStringLiteral("Drgania o ogólnym działaniu na organizm człowieka."),
                       .reviewPrint =
                           QStringLiteral("Drgania mechaniczne. Pomiar i obliczanie zawodowej ekspozycji na "
                                          "drgania o ogólnym działaniu na organizm człowieka.")};
        // The budget B, own-estimate and quantification-limit units are all m/s2, matching the
        // acceleration ranges the sample methods give.
        v.methodCard = {.cardName =
                            QStringLiteral("Drgania mechaniczne. Pomiar i obliczanie zawodowej ekspozycji na "
                                           "drgania o ogólnym działaniu na organizm człowieka."),
                        .budgetB = {QStringLiteral("Niepewność oprzyrządowania"), QStringLiteral("m/s2")},
                        .ownEstimateUnit = QStringLiteral("m/s2"),
                        .quantLimitUnit = QStringLiteral("m/s2")};
        v.reportMethod = {
            .method = QStringLiteral(
                "Pomiary drgań o działaniu ogólnym wykonano zgodnie z normą PN-EN 14253, mierząc skorygowane "
                "częstotliwościowo przyspieszenia drgań w trzech kierunkach na powierzchni styku ciała "
                "pracownika z drgającym podłożem lub siedziskiem."),
            .conditions = QStringLiteral("Pomiary wykonano podczas normalnej pracy maszyn i pojazdów, przy "
                                         "typowych warunkach ich użytkowania.")};
        v.reportTab = {.caption = QStringLiteral("Drgania o działaniu ogólnym"),
                       .layoutStem = QStringLiteral("DRGANIAO"),
                       .rank = 7};
        // KA8h names the DRGOGZLEC column that holds A(8) divided by the 0,8 m/s2 limit, so the
        // ratio read here is that stored multiple of the limit.
        v.dueDate = {.ratioFields = {QStringLiteral("KA8h")}, .lowestRatio = 0.2, .rank = 2};
        // The limits fragment is a separate RTF file per kind: NDSDRGANIAOG.rtf here and
        // NDSDRGANIAMI.rtf for hand-arm.
        v.reportLimits = {.fragment = QStringLiteral("NDSDRGANIAOG.rtf"), .rank = 1};
        return v;
    }();
    return vocabulary;
}

// Built the same way as wholeBodyVocabulary, with its own static instance.
const DomainVocabulary& handArmVocabulary()
{
    static const DomainVocabulary vocabulary = [] {
        DomainVocabulary v;
        v.identity = {.name = QStringLiteral("Drgania o działaniu miejscowym"),
                      .reportName = QStringLiteral("Drgania o działaniu miejscowym"),
                      .reportStage = QStringLiteral("Tabele - Drgania miejscowe"),
                      .installRank = 4,
                      .sampleMethodRank = 9,
                      .methodCatalogueRank = 9,
                      .methodologyRank = 9,
                      .resultTableRank = 3,
                      .reportProgress = 45,
                      .assessmentRank = 3,
                      .dateUnionRank = 3};
        v.registers = {.order = QStringLiteral("Ekspozycja zawodowa na drgania miejscowe."),
                       .sample = QStringLiteral("Drgania."),
                       .due = QStringLiteral("Drgania o działaniu miejscowym"),
                       .review = QStringLiteral("Drgania przenoszone przez kończyny górne."),
                       .reviewPrint =
                           QStringLiteral("Drgania mechaniczne. Pomiar i wyznaczanie ekspozycji człowieka na "
                                          "drgania przenoszone przez kończyny górne.")};
        v.methodCard = {.cardName = QStringLiteral("Drgania mechaniczne. Pomiar i wyznaczanie ekspozycji "
                                                   "człowieka na drgania przenoszone przez kończyny górne."),
                        .budgetB = {QStringLiteral("Niepewność oprzyrządowania"), QStringLiteral("m/s2")},
                        .ownEstimateUnit = QStringLiteral("m/s2"),
                        .quantLimitUnit = QStringLiteral("m/s2")};
        // The method text states that each hand is measured separately, matching the per-hand
        // columns of DRGMIZLEC and DRGMIWYNIKI.
        v.reportMethod = {
            .method =
                QStringLiteral("Pomiary drgań o działaniu miejscowym wykonano zgodnie z normą PN-EN ISO "
                               "5349-2, mierząc skorygowane częstotliwościowo przyspieszenia drgań w trzech "
                               "kierunkach na uchwytach narzędzi, oddzielnie dla prawej i lewej ręki."),
            .conditions = QStringLiteral(
                "Pomiary wykonano podczas normalnej pracy narzędzi, przy typowych czynnościach operatora.")};
        v.reportTab = {.caption = QStringLiteral("Drgania o działaniu miejscowym"),
                       .layoutStem = QStringLiteral("DRGANIAM"),
                       .rank = 8};
        // KA8hRp and KA8hRl are the columns handArmPositions creates by appending each hand suffix
        // to KA8h; both share the lowest ratio 0.2.
        v.dueDate = {.ratioFields = {QStringLiteral("KA8hRp"), QStringLiteral("KA8hRl")},
                     .lowestRatio = 0.2,
                     .rank = 3};
        v.reportLimits = {.fragment = QStringLiteral("NDSDRGANIAMI.rtf"), .rank = 2};
        return v;
    }();
    return vocabulary;
}

} // namespace tvx::measure::vibration
