#pragma once

#include "platform/data/CascadeRegistry.h"
#include "platform/widgets/DataSetModel.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QWidget;

namespace tvx::data {
class Connection;
class RecordGuards;
class Schema;
} // namespace tvx::data
namespace tvx::print {
class Report;
}

namespace tvx::measure {

class PositionSession;

/// How much of the shared description a domain's positions carry; it decides
/// what the description copy takes from and gives to them.
enum class DescriptionShape {
    Full,     ///< every shared description field
    BaseOnly, ///< dates, place and position name only (clothing insulation)
    Workload, ///< no protection fields; the worker's age, mass, height and sex (energy expenditure)
};

/// A field the description copy writes: the source's value of `field`, or
/// `fixed` when set.
struct CopyField {
    QString field;
    std::optional<QVariant> fixed;

    bool operator==(const CopyField&) const = default;
};

/// One deletion rule: the rows of `link.childTable` go before a row of `parentTable`.
struct CascadeStep {
    QString parentTable;
    data::CascadeLink link;
};

/// A printout offered by the positions list's "Drukuj".
struct Printout {
    enum class Kind { Protocol, Cards, Other };
    QString menuCaption; ///< "Drukuj protokół z badań"
    /// Builds the report of the session's scope line; null when there is nothing to print.
    std::function<std::unique_ptr<print::Report>(PositionSession&)> build;
    /// Lets scripts ask for "the protocol" or "the cards" of any domain.
    Kind kind = Kind::Other;
};

/// Everything the shared position workflow needs to know about one
/// measurement domain. A domain plugs into the program by handing one of
/// these to the DomainRegistry: its tables and deletion cascade, the columns
/// and display precision of its positions list, its description and results
/// forms, its printouts and how its descriptions are copied.
struct DomainDescriptor {
    using FormFactory = std::function<std::unique_ptr<QDialog>(PositionSession&, QWidget* parent)>;

    QString code;        ///< "HS"
    QString listCaption; ///< "Hałas słyszalny - lista stanowisk"

    // Tables.
    QString positionTable; ///< "HALZLEC"; linked to its scope line by NrZleceniaZakr
    QString resultsTable;  ///< "HALWYNIKI"; empty when the domain keeps no result rows
    QString resultsLink;   ///< field of the results table holding the position's NumerRec
    QString resultsIndex;  ///< index of the results table on that field
    std::function<void(data::Schema&)> declareTables;
    /// The cascade below a position, outermost first (position -> results -> details).
    QList<CascadeStep> cascades;
    std::function<void(data::RecordGuards&)> addGuards;
    /// Adds the domain's sample rows to a fresh database.
    std::function<void(data::Connection&)> freshDatabaseStep;

    // Positions list.
    QList<widgets::GridColumn> listColumns; ///< after Stanowisko, place and the two dates
    QStringList resultFields;               ///< position fields shown with WynikMiejsc decimals
    QStringList multipleFields;             ///< position fields shown with KrotnoscMiejsc decimals
    QStringList rowResultFields;            ///< computed result-row fields shown with WynikMiejsc decimals
    QString mainResultField;                ///< filled once "Oblicz" has run
    QString listHelpFile = QStringLiteral("Stanowiska.pdf");

    // Description copy.
    DescriptionShape shape = DescriptionShape::Full;
    /// Whether the shared copy form lists this domain's positions and copies into them.
    bool inDescriptionCopy = true;
    /// Source domain -> fields a position keeps when its description is copied
    /// from that domain. The rule holds both ways: it applies when either of
    /// the two domains names the other.
    QHash<QString, QStringList> keepOnCopy;
    /// Fields copied besides the shared ones, by source domain.
    std::function<QList<CopyField>(const QString& sourceCode)> extraCopyFields;

    // Forms and printouts.
    FormFactory listForm; ///< the positions list; the shared one when unset
    FormFactory descriptionForm;
    FormFactory resultsForm;
    QList<Printout> printouts;
};

} // namespace tvx::measure
