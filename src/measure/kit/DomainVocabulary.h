#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

/// What a domain is called outside its own windows: the words the registers,
/// the method catalogue and the test report use for it. Each domain declares
/// its own beside its description; the program's lists read them from the
/// catalogue instead of keeping a table of codes.
namespace tvx::measure {

struct DomainDescription;

/// The domain's names and its places in the program's sequences; the
/// catalogue gives them to the description.
struct DomainIdentity {
    QString name;               ///< "Hałas, ekspozycja 8 godzinna"
    QString methodListName;     ///< the scope form's method list; the name when empty
    QString reportName;         ///< "Hałas": the domain in the test report's sentences
    QString reportStage;        ///< the report builder's progress row of its result tables
    QString fragmentPrefix;     ///< its methodology fragments' prefix; the code when empty
    QString placeholderLetters; ///< its report placeholders' letters; the code when empty
    /// Its place when the domains are installed on a database (tables,
    /// cascades, sample positions), so that every fresh database numbers its
    /// sample rows alike; -1: after the ranked ones.
    int installRank = -1;
    /// Its place when the sample laboratory's methods are written, so that
    /// every fresh database numbers them alike; -1: it has none.
    int sampleMethodRank = -1;
    int methodCatalogueRank = -1; ///< the method catalogue's order of domains
    /// Its places in the test report's sequences; -1 when not written there.
    int methodologyRank = -1;
    int resultTableRank = -1;
    /// The builder's progress, in per cent, once its result tables are
    /// written; 0: the progress stays where it was.
    int reportProgress = 0;
    int assessmentRank = -1;
    int dateUnionRank = -1; ///< the order position tables are united for the report's dates
};

/// How the registers name the domain.
struct RegisterTexts {
    QString order;       ///< the order register's line of a method
    QString sample;      ///< the sample register
    QString due;         ///< the list of re-testing due dates
    QString review;      ///< the order review's export, before the method's agent
    QString reviewPrint; ///< the order review's printout
};

/// A caption with the unit of its value.
struct CaptionedUnit {
    QString caption;
    QString unit;
};

/// What the second uncertainty group of the domain's methods holds.
enum class SecondUncertainty {
    None,
    BudgetA,     ///< budget A, with its caption and unit
    SoundLevels, ///< the standard uncertainties of LA,max and LC,peak in place of a budget (noise)
};

/// How the method editor, the method catalogue and the method card show a
/// method's generic fields for this domain.
struct MethodCardTexts {
    QString cardName;      ///< "Nazwa metody" on the card
    CaptionedUnit budgetB; ///< the first uncertainty group, budget B (its second value in this unit)
    SecondUncertainty second = SecondUncertainty::None;
    CaptionedUnit budgetA;             ///< the second group when it is budget A
    CaptionedUnit budgetC;             ///< the third group, budget C, when it has a caption (the fibre count)
    QString ownEstimateUnit;           ///< unit of the laboratory's own uncertainty estimate
    QString quantLimitUnit;            ///< unit of the limit of quantification; may be empty
    QString resultPlacesCaption;       ///< caption of the result's decimals; empty: the common caption
    bool multiplePlacesEnabled = true; ///< the multiple's decimals can be typed
    bool factorFieldsEnabled = false;  ///< the agent, its short name and the sampling method can be typed
    QString ppmFactorCaption;          ///< caption of the conversion factor; empty: hidden
    bool ireq = false;                 ///< the "IREQ" button of cold environments
};

/// The delivered wording of the domain's subsection of the test report's
/// methodology, until the laboratory writes its own.
struct ReportMethodTexts {
    QString method;             ///< how the measurements were made
    QString conditions;         ///< the conditions during the measurements
    bool subcontracted = false; ///< part of the work (the analysis of the samples) is subcontracted
    bool portrait = true;
};

/// The domain's tab among the test report's settings ("Metoda pomiarów i badań").
struct ReportTab {
    QString caption;
    /// The stem of its result-table layouts' example documents ("HALAS8"):
    /// "Standardowa" and "Ciągła" are offered; empty: no choice of layout.
    QString layoutStem;
    bool detailedLayout = false;  ///< "Szczegółowa" offered between the two
    bool sortOrder = false;       ///< "Sortuj tabele z wynikami:" (the chemical domains)
    bool alwaysLandscape = false; ///< its result tables are landscape whatever the layout
    int rank = -1;                ///< its place among the tabs; -1: no tab
};

/// The domain's part of the test report's limit values, written when the
/// report holds its positions.
struct ReportLimits {
    /// The fragment stating its limit values ("NDSHALSA.rtf"), written once
    /// however many of the report's domains name it; empty: none.
    QString fragment;
    /// Its limits are the lighting requirements of the order's zones, a table
    /// of their own, instead of a fragment.
    bool lightingRequirements = false;
    int rank = -1; ///< its place in the section; -1: not written there
};

/// When the domain's positions call for testing again, for the list of
/// re-testing due dates.
struct DueDateRule {
    /// The position's ratios of result to limit; empty: due a year after the
    /// test whatever the result.
    QStringList ratioFields;
    double lowestRatio = 0; ///< the lowest ratio that counts
    int rank = -1;          ///< its place in the search; -1: its positions never fall due
};

struct DomainVocabulary {
    DomainIdentity identity;
    RegisterTexts registers;
    MethodCardTexts methodCard;
    ReportMethodTexts reportMethod;
    ReportTab reportTab;
    ReportLimits reportLimits;
    DueDateRule dueDate;
    /// Why the program makes no test report of a scope line of this domain
    /// (it is printed elsewhere, or not at all); empty: it makes one.
    QString reportRefusal;
};

/// The vocabulary of domain `code` (case and surrounding blanks ignored); an
/// empty one for a code that is no domain.
const DomainVocabulary& vocabularyOf(const QString& code);

/// The domains whose vocabulary `rank` places (0 or more), in that order;
/// domains of equal rank keep the catalogue's order.
QList<const DomainDescription*> rankedDomains(const std::function<int(const DomainVocabulary&)>& rank);

} // namespace tvx::measure
