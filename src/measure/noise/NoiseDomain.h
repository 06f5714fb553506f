#pragma once

#include "measure/common/DomainDescriptor.h"

namespace tvx::measure::noise {

/// The windows and printouts of the two noise domains over their catalogue
/// descriptions: the positions list (TForm30 / TForm76), description
/// (TForm29 / TForm77), results (TForm31 / TForm78) with the spectrum
/// (TForm32 / TForm79) and the results copy (TForm34 / TForm80), the protocol
/// (TRaport1 / TRaport2) and the card (TRaport19 / TRaport20).
DomainDescriptor noiseDomain(const QString& code = QStringLiteral("HS"));

} // namespace tvx::measure::noise
