#pragma once
// TRaport24: "Karta badań czynników chemicznych".

#include "measure/common/MeasurementCard.h"

namespace tvx::measure::chemical {

/// The measurement cards of a chemical personal-sampling scope line, one per
/// position: the agent, the shift index Cw,8h and the two highest short-term
/// concentrations with their uncertainties, and their interpretation against
/// NDS, NDSCh and NDSP.
class ChemicalCards {
public:
    /// One result line of the card: its symbol (rich text) and the position's
    /// value and uncertainty fields.
    struct Index {
        const char* symbol;
        const char* value;
        const char* uncertainty;
    };
    /// The shift index and the two short-term values, and the multiples of
    /// NDS and NDSCh the interpretation shows.
    struct Fields {
        Index indices[3];
        const char* ndsMultiple;
        const char* ndsChMultiple;
    };
    /// Personal sampling: Cw,8h, Cw1,15 min, Cw2,15 min.
    static Fields personalFields();
    /// Stationary sampling and direct-reading instruments: Xgw, X1,15 min, X2,15 min.
    static Fields geometricMeanFields();

    static CardContent content(const QString& agent, const Fields& fields = personalFields());
    static std::unique_ptr<print::Report> build(const ScopeLinePrintData& data,
                                                const Fields& fields = personalFields());
};

} // namespace tvx::measure::chemical
