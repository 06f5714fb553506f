#pragma once

namespace tvx::measure {

struct DomainDescriptor;
struct MethodSettings;
class FormattedTable;

/// Sets the display precision of a domain's computed fields from its method:
/// the position's results and uncertainties and the computed row columns with
/// WynikMiejsc decimals, the multiples of the limit with KrotnoscMiejsc, and
/// the quantities with decimals of their own (fixedFields, rowFixedFields)
/// with those. `results` may be null.
void applyDisplayFormats(const DomainDescriptor& domain, const MethodSettings& method,
                         FormattedTable& positions, FormattedTable* results);

/// Gives each typed measurement of `rows` (DomainDescription::typedFields),
/// an open table, the decimals its most precise value there needs.
void fitTypedDecimals(const DomainDescriptor& domain, FormattedTable& rows);

} // namespace tvx::measure
