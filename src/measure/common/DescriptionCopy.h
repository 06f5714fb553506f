#pragma once

#include "DomainDescriptor.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace tvx::data {
class Connection;
class Table;
} // namespace tvx::data

/// The description copy: a position's description taken from a position of
/// an earlier order of the same client, possibly of another domain.
namespace tvx::measure {

class DomainRegistry;

/// The fields written into a `target` position from a `source` position, in
/// order: the dates, place and position name always; the description lines
/// each domain pair shares; the target's extra fields for that source; less
/// the fields either domain keeps for itself when copying from the other.
QList<CopyField> descriptionCopyFields(const DomainDescriptor& target, const DomainDescriptor& source);

/// The list of the copy form: every position with a name of every order of
/// client `:NumerRec`, from the position tables of the registry's domains that
/// take part in the copy. Columns NumerEwidencyjnyZlecania, DataPrzyjecia,
/// NrZlecenia, NrMetody, DataBadan, Stanowisko, MiejscePomiarow, Dziedzina,
/// CechaKrotko, NumerRec and Zrodlo (the domain whose table holds the row);
/// ordered by order number, domain and position. Empty when no domain takes part.
QString descriptionCopySql(const DomainRegistry& registry, QStringList* sourceCodes = nullptr);

/// Copies into the current record of `target` (put into edit state unless it
/// edits or inserts already) the description of position `sourceKey` of
/// `sourceDomain`. The target record is left in its edit state for its form
/// to post. False, and nothing changed, when the source position is gone.
bool copyDescription(data::Table& target, const DomainDescriptor& targetDomain,
                     const DomainDescriptor& sourceDomain, data::Connection& connection,
                     const QVariant& sourceKey);

} // namespace tvx::measure
