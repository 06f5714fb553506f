#pragma once

#include <QString>
#include <QVariantMap>

namespace tvx::data {
class Connection;
class Table;
} // namespace tvx::data

namespace tvx::methods {

/// Decimal places of the limit-value multiple given to a method whose domain
/// does not use them, so that its required field is filled.
inline constexpr int kDefaultMultiplePlaces = 2;

/// Registers the rules of methods and reference lists on `connection`, so
/// they hold whichever form posts or deletes:
///  - deleting a method first deletes its rows in WYPDLAMETODY, NORMYMETODY,
///    PERSONELMETODY, ZAKRMETODY, PODSTNDSMETODY (in this order) and in the
///    three budget tables; it is refused while an order's scope uses it;
///  - a norm, normative basis, staff member or subcontractor still used by a
///    method cannot be deleted; the refusal says which methods use it;
///  - posting a method fills KrotnoscMiejsc with kDefaultMultiplePlaces when
///    its domain does not use it and it is empty, and refuses a chemical
///    method (CD, CS, GT) without its factor, short name and sampling method;
///  - posting a budget row computes its standard uncertainty.
void addMethodRules(data::Connection& connection);

/// The refusal of a chemical method posted without its factor fields.
QString factorFieldsText();

/// Makes the new record of `method` a method of `domain`: the domain code and
/// the defaults that domain needs (see kDefaultMultiplePlaces).
void startMethod(data::Table& method, const QString& domain);

/// Copies a chosen limit value (a row of O_NDSNDN) into the method: Cecha
/// from Nazwa, NDS, NDSCH and NDSP from the three values; an empty source
/// clears its field. Puts the method into edit mode first when needed.
void applyLimitValue(data::Table& method, const QVariantMap& limitRow);
/// Copies a chosen sampling method (a row of O_METODAPOBPR) into MetodaPobProbekPow.
void applySamplingMethod(data::Table& method, const QVariantMap& samplingRow);
/// Copies a chosen subcontractor (a row of PODWYKONAWCY): its name and certificate number.
void applySubcontractor(data::Table& method, const QVariantMap& subcontractorRow);

} // namespace tvx::methods
