#pragma once

#include <QString>
#include <QStringList>

namespace tvx::db {

/// The measurement domains a method can belong to, by their two-letter code
/// (field `Dziedzina`), in the order the program lists them.
QStringList domainCodes();

/// The name shown for a domain code; empty for a code that is not one of the
/// nineteen (such a scope line shows no domain).
QString domainName(const QString& code);

} // namespace tvx::db
