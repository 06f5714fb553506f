#pragma once

#include "measure/common/DomainDescriptor.h"
#include "measure/common/ResultsCopyForm.h"

namespace tvx::measure::chemical {

/// Chemical agents by personal sampling (CD) as the position workflow shows it.
DomainDescriptor chemicalPersonalDomain();

/// "Czynniki chemiczne [agent], pobieranie próbek … - `suffix`", the agent
/// being the scope line's.
QString chemicalTitle(PositionSession& session, const QString& suffix);

/// "Kopiuj wyniki" of a personal-sampling position: the sources every
/// chemical and dust domain shares; the sample activities pasted as new rows.
ResultsCopyRule chemicalCopyRule();

} // namespace tvx::measure::chemical
