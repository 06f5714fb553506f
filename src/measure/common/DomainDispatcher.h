#pragma once

class QWidget;

namespace tvx::db {
class DatabaseModule;
}

namespace tvx::measure {

class DomainRegistry;

/// "Wprowadź wyniki badań": opens, modally, the first form of the current
/// scope line's domain (its positions list) and destroys it when it closes.
/// Nothing opens for an empty, unposted or domain-less scope line; a domain
/// of the program that has no forms in this build is named to the user.
void openScopeLinePositions(db::DatabaseModule& database, const DomainRegistry& registry, QWidget* parent);

} // namespace tvx::measure
