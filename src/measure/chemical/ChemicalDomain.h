#pragma once

#include "measure/common/DomainDescriptor.h"
#include "measure/common/ResultsCopyForm.h"

namespace tvx::measure::chemical {

/// Chemical agents by personal sampling (CD) as the position workflow shows it.
DomainDescriptor chemicalPersonalDomain();

/// Chemical agents by stationary sampling (CS).
DomainDescriptor chemicalStationaryDomain();

/// Chemical agents by direct-reading instruments (GT).
DomainDescriptor chemicalInstrumentDomain();

/// "Czynniki chemiczne [agent], pobieranie próbek … - `suffix`", the agent
/// being the scope line's.
QString chemicalTitle(PositionSession& session, const QString& suffix);
/// "Czynniki chemiczne [agent], `methodPhrase` - `suffix`".
QString chemicalTitle(PositionSession& session, const QString& methodPhrase, const QString& suffix);

/// "Kopiuj wyniki" of a personal-sampling position: the sources every
/// chemical and dust domain shares; the sample activities pasted as new rows.
ResultsCopyRule chemicalCopyRule();

/// The windows and printouts of every domain of this folder, registered with
/// the program by their codes.
QList<DomainDescriptor> chemicalDomains();

} // namespace tvx::measure::chemical
