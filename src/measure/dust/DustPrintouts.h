#pragma once
// TRaport13: "Protokół z badań pyłu"; TRaport23: "Karta badań pyłu".

#include "measure/common/MeasurementCard.h"
#include "measure/common/MeasurementProtocol.h"

namespace tvx::measure::dust {

/// The measurement protocol of a personal dust sampling scope line: after
/// each position's description the dust kind and the method with its
/// gravimetric limit of quantification, the assessment of total dust and,
/// when the position has respirable results, of respirable dust (index with
/// its uncertainty, multiple of the position's limit, sampling time, flow,
/// working day, silica content), the mean change of the control filters and
/// the table "WYNIKI POMIARÓW" of every filter.
class DustProtocol {
public:
    static ProtocolContent content();
    static std::unique_ptr<print::Report> build(const ScopeLinePrintData& data);
};

/// The measurement cards of a personal dust sampling scope line, one per
/// position: the dust, both indices with their uncertainties, the silica
/// contents, and their interpretation against the position's limits.
class DustCards {
public:
    static CardContent content();
    static std::unique_ptr<print::Report> build(const ScopeLinePrintData& data);
};

/// The card of a position of total and respirable dust: `symbol` names the
/// index, `stem` is the stem of its fields (value, U… and K… for "C" and "R"),
/// `silicaStem` that of the silica contents.
CardContent totalAndRespirableDustCard(const QString& title, const char* symbol, const char* stem,
                                       const char* silicaStem);

} // namespace tvx::measure::dust
