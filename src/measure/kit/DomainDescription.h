#pragma once

#include "Calculation.h"
#include "ReportDescription.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace tvx::data {
class Connection;
class RecordGuards;
class Schema;
} // namespace tvx::data

/// The widget-free description of a measurement domain, read by every layer:
/// the database module (tables, cascade, guards, sample rows), the position
/// workflow (forms, lists, printouts), the test report and the command line.
namespace tvx::measure {

struct DomainVocabulary;
class SampleLaboratory;

/// How much of the shared description a domain's positions carry; it decides
/// what the description form shows and what the description copy takes from
/// and gives to them.
enum class DescriptionShape {
    Full,     ///< every shared description field
    BaseOnly, ///< dates, place and position name only (clothing insulation)
    Workload, ///< no protection fields; the worker's age, mass, height and sex (energy expenditure)
    Room, ///< a room or area: dates, the room, its description, work processes, work system and conditions
          ///< (lighting)
};

/// One table below a domain's positions: its rows belong to one row of
/// `master` (the position table or another detail table) through `linkField`,
/// read in the order of `index`.
struct DetailTable {
    QString table;     ///< "HALWYNIKI"
    QString linkField; ///< "NrHalZlec": holds the master row's NumerRec
    QString index;     ///< "HalasZlecenie": the index on linkField
    QString master;    ///< the position table, or another detail table
    /// Whether the position's computation reads and writes these rows. A
    /// detail of a detail (a noise task's spectrum) usually is not.
    bool computed = true;
    QStringList inputFields;    ///< fields the computation reads
    QStringList computedFields; ///< fields the computation writes
    /// False: any stored change of a row leaves the position not computed.
    /// True: only a new row, a deleted one or a change of an input field does
    /// (a lighting zone's requirement is not an input of its results).
    bool onlyInputsStale = false;
    /// False: the position workflow does not clear the position's results
    /// when these rows change; the domain's own forms keep them current (an
    /// environmental noise point's results follow its own rows only).
    bool watched = true;
};

/// One exposure index of a position: a value with its uncertainty and its
/// multiple of a limit, with everything a form, printout or report needs to
/// show it.
struct ExposureIndex {
    QString valueField;       ///< "LEX8h"
    QString uncertaintyField; ///< "ULEX8h"; empty when the index has none
    QString multipleField;    ///< "KLEX8h"; empty when the index has none
    QString caption;          ///< "Poziom ekspozycji na hałas"
    QString symbol;           ///< "L EX,8h"
    QString unit;             ///< "dB"
    double limit = 0;         ///< the fixed limit; 0 when it comes from the method
    /// Whether the value is stored as the formatted text the computation made
    /// (chemical results: "poniżej 0,012") rather than as a number.
    bool textValue = false;
};

/// Where the assessment of a similar exposure group finds one kind of the
/// domain's results, and what they are judged against.
struct GroupSource {
    QString kind;  ///< the group kind's code: "NDS", "NDSCh", "PC", "PR", "WR"
    QString field; ///< the position field holding the result ("Cw")
    /// True: the agent and the limit are the method's (METODYBADLAB); false:
    /// the position's.
    bool ofMethod = true;
    QString agentField; ///< "Cecha"
    QString limitField; ///< "NDS"
};

/// A sample position a fresh database shows: its field values and rows; the
/// computed fields are filled by the domain's own computation.
struct SamplePosition {
    FieldValues position;
    /// By detail table. The link field of a row of a detail of a detail holds
    /// the 1-based place of its master row among this sample's rows.
    QHash<QString, QList<FieldValues>> rows;
};

/// Everything the program knows of one domain code. The nineteen domains are
/// all listed; a domain whose positions this build cannot record has an empty
/// `positionTable` (isBuilt() is false).
struct DomainDescription {
    // Identity: the names and ranks come from the domain's vocabulary (the
    // catalogue copies them), the flags from its description.
    QString code;                ///< "HS"
    QString name;                ///< "Hałas, ekspozycja 8 godzinna"
    QString methodListName;      ///< the scope form's method list; `name` when empty
    QString reportName;          ///< "Hałas": the domain in the test report's sentences
    QString reportStage;         ///< the builder's progress row of its result tables
    QString fragmentPrefix;      ///< its methodology fragments' prefix; `code` when empty
    QString placeholderLetters;  ///< its report placeholders' letters; `code` when empty
    bool chemical = false;       ///< CD, CS and GT share the chemical report rules
    bool inGeneralReport = true; ///< false: a report of its own, or none
    /// Positions in the test report's sequences; -1 when not written there.
    int methodologyRank = -1;
    int resultTableRank = -1;
    int reportProgress = 0;       ///< the builder's per cent after its result tables; 0: unchanged
    int assessmentRank = -1;
    int dateUnionRank = -1;       ///< the order position tables are united for the report's dates
    int methodCatalogueRank = -1; ///< the method catalogue's order of domains
    /// What the registers, the method catalogue and the report call it;
    /// declared by the domain's own folder (see DomainVocabulary.h).
    const DomainVocabulary* vocabulary = nullptr;

    // Tables.
    QString positionTable;      ///< "HALZLEC"; linked to its scope line by NrZleceniaZakr
    QList<DetailTable> details; ///< outermost first; the cascade deletes innermost rows first
    std::function<void(data::Schema&)> declareTables;
    std::function<void(data::RecordGuards&)> addGuards;
    /// Fills the domain's read-only reference tables (a list of garments)
    /// when they hold no rows, on every connect that may write.
    std::function<void(data::Connection&)> referenceRows;
    DescriptionShape shape = DescriptionShape::Full;
    /// The field that names a position in headings, lists and printouts: the
    /// work position, or the room for the lighting domains.
    QString titleField = QStringLiteral("Stanowisko");
    /// The working-day field as the description form labels it.
    QString workingTimeLabel = QStringLiteral("Czas trwania dnia roboczego");
    QString workingTimeUnit = QStringLiteral("min");

    // Results.
    QList<ExposureIndex> indices; ///< in the order forms and printouts show them
    QStringList positionInputs;   ///< position fields the computation reads
    QStringList positionOutputs;  ///< position fields the computation writes (indices included)
    QStringList rowResultFields;  ///< computed row fields shown with WynikMiejsc decimals
    QStringList rowFineFields;    ///< row fields shown with two decimals more (sample masses)
    QStringList resultFields;     ///< position fields shown with WynikMiejsc decimals
    QStringList fineFields;       ///< position fields shown with two decimals more (Icl in m2K/W)
    QStringList multipleFields;   ///< position fields shown with KrotnoscMiejsc decimals
    /// Computed position fields whose decimals suit their quantity rather than
    /// the method: field -> display pattern ("0.0" for a percentage of
    /// dissatisfied, "0.#" for a time in minutes, see tvx::formats::number).
    QHash<QString, QString> fixedFields;
    /// The same for the computed fields of the rows of every detail table.
    QHash<QString, QString> rowFixedFields;
    /// Typed measurements of the rows that print as a table's column (a
    /// filter's mass, mg): field -> the fewest decimals. A table writes all its
    /// values with the decimals its most precise one needs ("12,300" beside
    /// "12,405"), so the column reads alike and no typed digit is lost.
    QHash<QString, int> typedFields;
    QString mainResultField; ///< filled once "Oblicz" has run
    Calculation calculate;

    // Test report.
    ReportTables reportTables; ///< its result tables; none when empty
    AssessmentRows assessment; ///< its rows of the summary assessment; none when empty
    /// Whether the domain has rows in the summary assessment (the lighting
    /// domains have none: their tables judge each zone themselves).
    bool assessed = true;
    /// Whether the domain prints a measurement card per position besides its
    /// protocol (the lighting domains print the protocol only).
    bool measurementCards = true;
    /// Whether its results come from measuring instruments, so that a scope
    /// line of it without equipment lacks something (energy expenditure by
    /// tables and clothing insulation read tables instead).
    bool usesInstruments = true;

    /// The kinds of exposure group its results feed; a group formed from one
    /// of its scope lines takes the first. None when empty.
    QList<GroupSource> groupSources;

    // Description copy.
    bool inDescriptionCopy = true;
    /// Source domain -> fields a position keeps when its description is copied
    /// from that domain; the rule holds both ways.
    QHash<QString, QStringList> keepOnCopy;

    /// The domains whose positions the results copy offers as sources, in order.
    QStringList resultsCopySources;

    // Sample data of a fresh database: positions for the first scope line of
    // this domain, computed through the shared plumbing.
    std::function<QList<SamplePosition>()> samplePositions;
    /// Writes the sample laboratory's methods of this domain (with the norms
    /// and instruments they need), in the order of the vocabulary's
    /// sampleMethodRank; none when empty.
    std::function<void(SampleLaboratory&)> sampleMethods;

    bool isBuilt() const { return !positionTable.isEmpty(); }
    /// The detail tables the computation reads, in order.
    QList<DetailTable> computedDetails() const;
    const DetailTable* detail(const QString& table) const;
};

} // namespace tvx::measure
