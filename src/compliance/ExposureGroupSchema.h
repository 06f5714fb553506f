#pragma once

#include <QString>

namespace tvx::data {
class Connection;
class Schema;
} // namespace tvx::data

namespace tvx::compliance {

/// The similar exposure groups of a client and their results.
inline constexpr auto kGroupTable = "GRUPYNARAZENIA";
inline constexpr auto kGroupResultTable = "GRUPYNARAZENIAWYNIKI";

/// What a group's results are and which limit they are judged against: a
/// chemical agent's 8-hour index against NDS or its short-term index against
/// NDSCh, or a dust's total or respirable fraction (or respirable fibres)
/// against the position's limit of that fraction. Stored in `Rodzaj`.
enum class GroupKind { Chemical8h, ChemicalShortTerm, DustTotal, DustRespirable, Fibres };

QString kindCode(GroupKind kind); ///< "NDS", "NDSCh", "PC", "PR", "WR"
GroupKind kindFromCode(const QString& code);
/// "NDS" for every kind but the short-term one ("NDSCh").
QString limitName(GroupKind kind);
/// "mg/m3", or "wł./cm3" for fibres.
QString unitOf(GroupKind kind);
/// The kind as the form lists it ("Czynnik chemiczny - NDS (8 h)" …).
QString kindCaption(GroupKind kind);
inline constexpr GroupKind kAllKinds[] = {GroupKind::Chemical8h, GroupKind::ChemicalShortTerm,
                                          GroupKind::DustTotal, GroupKind::DustRespirable, GroupKind::Fibres};

/// What a new group starts with when it is opened from a scope line.
struct GroupDefaults {
    GroupKind kind = GroupKind::Chemical8h;
    QString agent;
    double limit = 0;
    qint64 method = 0;
    qint64 order = 0;
};

/// Declares GRUPYNARAZENIA (a client's group: name, description of the
/// group and its work, agent, kind, limit value, the last assessment and the
/// date of the next measurement) and GRUPYNARAZENIAWYNIKI (its results, each
/// with its date, person, value, the flag of a result below the limit of
/// quantification and where it came from).
void addExposureGroupTables(data::Schema& schema);

/// A client takes its groups, a group its results (in the deletion's
/// transaction). Guards: a group's limit value must be positive; a result
/// must be positive, and a position's index enters a group only once.
void addExposureGroupRules(data::Connection& connection);

} // namespace tvx::compliance
