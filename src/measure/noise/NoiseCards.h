#pragma once
// TRaport19

#include "measure/common/MeasurementCard.h"

namespace tvx::measure::noise {

struct NoiseVariant;

/// "Karta badań hałasu": one measurement card per noise position, factor
/// "HAŁAS " of the group "CZYNNIK FIZYCZNY"; "WYNIK POMIARU" gives L EX,8h,
/// L A,max and L C,peak with their uncertainties, "INTERPRETACJA WYNIKU" their
/// limits and multiples.
class NoiseCards {
public:
    static CardContent content(const NoiseVariant& variant);
    static std::unique_ptr<print::Report> build(const ScopeLinePrintData& data, const NoiseVariant& variant);
};

} // namespace tvx::measure::noise
