#pragma once

#include <QString>

namespace tvx::orders {

/// The domain name the scope form's method list shows: a shorter name for
/// the chemical and dust domains (CD, CS, PD, PS, PW), the full name for the
/// others, empty for a code that is no domain.
QString methodListDomainName(const QString& code);

} // namespace tvx::orders
