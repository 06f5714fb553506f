#pragma once

#include <QString>
#include <QVariantMap>

namespace tvx::data {
class Connection;
}

namespace tvx::reports {

/// Gives the report settings their delivered values where they are missing:
/// inserts the default record into RaportOgolne, RaportCialo and RaportCialoB
/// when the table is empty, and into RaportMetody a default record for every
/// domain code that has none. Records that exist are never changed, so it runs
/// both as a step of a fresh database and before each report (a database made
/// before the settings tables existed gets them empty). One transaction: all
/// or nothing. Throws DatabaseError.
void ensureReportDefaults(data::Connection& connection);

/// The delivered record of one report settings table by field name, as
/// ensureReportDefaults inserts it (`domain` selects the RaportMetody record).
/// An empty map for any other table.
QVariantMap defaultReportRecord(const QString& table, const QString& domain = {});

} // namespace tvx::reports
