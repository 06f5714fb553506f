#pragma once

#include <QString>
#include <QStringList>

namespace tvx::reports {

class DomainTables;

/// Places a domain's fragments for layout `layout`, whose fragment names in
/// their roles are `fragments`.
using TableSequence = void (*)(DomainTables& tables, int layout, const QStringList& fragments);

/// The sequence a description names ("noise", "sampleGroups"); null when unknown.
TableSequence tableSequence(const QString& name);

} // namespace tvx::reports
