#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace tvx::methods {

/// One value of an uncertainty group: the method field that holds it, the
/// label before its box (empty: the form's "standard uncertainty" label) and
/// the unit after it.
struct ValueSlot {
    QString field;
    QString label;
    QString unit;
};

/// The budgets a method can have, by their tables.
enum class Budget { None, B, A, C };

/// The table of a budget ("NIEPEWNOSCI_B" ...); empty for Budget::None.
QString budgetTable(Budget budget);

/// One group of uncertainty fields as the editor, the catalogue and the card
/// show it. A group that is not shown hides its caption, labels, values and
/// budget button.
struct UncertaintyGroup {
    bool shown = false;
    QString caption;
    ValueSlot percent; ///< the first value (in percent for the budget groups)
    ValueSlot units;   ///< the second value (in the domain's unit)
    Budget budget = Budget::None;
};

/// What a method's domain decides about its generic fields: captions, units,
/// which fields show and which can be changed, made from the method-card texts
/// each domain declares in its vocabulary. One layout serves the
/// editor, the catalogue's detail panel and the method card.
struct DomainLayout {
    QString code;
    QString cardName; ///< "Nazwa metody" on the card
    /// Group 1 (budget B), group 2 (budget A), group 3 (budget C).
    std::array<UncertaintyGroup, 3> groups;
    QString ownEstimateUnit;           ///< unit of NiepWlasnaJedn
    QString quantLimitUnit;            ///< unit of GranicaOznaczalnosci; may be empty
    QString resultPlacesCaption;       ///< caption of WynikMiejsc
    bool multiplePlacesEnabled = true; ///< KrotnoscMiejsc can be typed
    bool factorFieldsEnabled = false;  ///< Cecha, CechaKrotko, MetodaPobProbekPow
    QString ppmFactorCaption;          ///< PrzelicznikPPMnaMG shown with this caption; empty: hidden
    bool ireq = false;                 ///< the "IREQ" button (ColdUncertaintyDialog) of cold environments
    bool factorRequiredOnPost = false; ///< Cecha, CechaKrotko and the sampling method must be filled

    const UncertaintyGroup& groupOf(Budget budget) const;
};

/// The layout of `code`; an unknown code gets a layout with no groups shown
/// and every optional field disabled, so a damaged record still opens.
const DomainLayout& domainLayout(const QString& code);

/// The domain codes in the order the domain choice lists them.
QStringList methodDomainOrder();

/// The captions of the reported uncertainty (OblNiepRozsz 1, 2, 3).
QStringList reportedUncertaintyCaptions();

} // namespace tvx::methods
