#pragma once

#include <QString>

namespace tvx::registers {

/// How each register names a domain code (the domain's own register texts); empty for a code
/// that is no domain.
QString orderRegisterDomainText(const QString& code);
QString sampleRegisterDomainText(const QString& code);
QString dueDateDomainText(const QString& code);
/// The order review: the text before a method's agent in the export, and the line of the printout.
QString reviewDomainText(const QString& code);
QString reviewPrintDomainText(const QString& code);

} // namespace tvx::registers
