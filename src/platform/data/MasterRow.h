#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace tvx::data {

class Connection;

/// Inside the caller's write transaction, before a new row of `childTable` is
/// written under a master: holds the rows of `masterTable` whose fields have
/// the values of `match` (field, value) against deletion until the
/// transaction ends, so that a deletion on another computer either finished
/// before (and this throws) or waits and then takes the new row with it.
/// Throws DatabaseError (MasterMissing) with the Polish refusal of a record
/// whose master was deleted, when no such master row exists.
void holdMasterRow(const Connection& c, const QString& childTable, const QString& masterTable,
                   const QList<QPair<QString, QVariant>>& match);

} // namespace tvx::data
