#pragma once

namespace tvx::measure {

struct DomainDescriptor;
struct MethodSettings;
class FormattedTable;

/// Sets the display precision of a domain's computed fields from its method:
/// the position's results and uncertainties and the computed row columns with
/// WynikMiejsc decimals, the multiples of the limit with KrotnoscMiejsc.
/// `results` may be null.
void applyDisplayFormats(const DomainDescriptor& domain, const MethodSettings& method,
                         FormattedTable& positions, FormattedTable* results);

} // namespace tvx::measure
