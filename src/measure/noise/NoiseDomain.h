#pragma once

#include "measure/common/DomainDescriptor.h"

namespace tvx::measure::noise {

/// The windows and printouts of the two noise domains over their catalogue
/// descriptions: the positions list NoisePositionsForm (TForm30 / TForm76),
/// description NoiseDescriptionForm (TForm29 / TForm77), results
/// NoiseResultsForm (TForm31 / TForm78) with the spectrum NoiseOctaveBandsForm
/// (TForm32 / TForm79), the results copy NoiseResultsCopyForm (TForm34 /
/// TForm80), the protocol NoiseProtocol (TRaport1 / TRaport2) and the card
/// NoiseCards (TRaport19 / TRaport20).
DomainDescriptor noiseDomain(const QString& code = QStringLiteral("HS"));

/// The windows and printouts of every domain of this folder, registered with
/// the program by their codes.
QList<DomainDescriptor> noiseDomains();

} // namespace tvx::measure::noise
