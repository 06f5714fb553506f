#pragma once

#include "measure/kit/MethodSettings.h"
#include "measure/kit/Calculation.h"

/// A complete example of domain CD for a fresh database: one lacquerer
/// exposed to toluene (NDS 100 mg/m3, NDSCh 200 mg/m3), sampled over the
/// whole shift and with three 15-minute samples.
namespace tvx::measure::chemical {

/// One position of CHEMDIZLEC with its samples, as stored field values
/// without keys and link fields (NumerRec, NrZleceniaZakr, NrChemDiZlec are
/// the inserter's) and without computed fields (the calculation fills them).
struct ChemicalSamplePosition {
    FieldValues position;                ///< description and sampling conditions
    QList<FieldValues> ndsSamples;       ///< CHEMDIWYNIKI rows, in order
    QList<FieldValues> shortTermSamples; ///< CHEMDICHWYNIKI rows, in order
};

/// The sample position. Its dates are `measured` (DataBadan) and the day
/// after (DataObliczen).
ChemicalSamplePosition sampleChemicalPersonalPosition(const QDate& measured);

/// The settings of the toluene method the sample was planned with: relative
/// components 5 % (sampling) and 8 % (determination), an absolute
/// determination component of 0,002 mg, k = 2, two decimals, a limit of
/// quantification of 0,01 mg per sample, NDS 100 and NDSCh 200 mg/m3. A
/// sample database's method for the position should carry these values.
MethodSettings sampleTolueneMethod();

/// A sample position of the stationary or direct-reading method: its field
/// values and its rows by table, samples naming their activity by its
/// 1-based place (see SamplePosition).
struct ChemicalGeometricSample {
    FieldValues position;
    QHash<QString, QList<FieldValues>> rows;
};

/// A laminator exposed to styrene (NDS 50, NDSCh 100 mg/m3), three
/// activities and two short processes sampled with stationary aspirators,
/// the volumes converted to 20 °C and 1013 hPa.
ChemicalGeometricSample sampleChemicalStationaryPosition();
/// The settings of the styrene method the stationary sample was planned with.
MethodSettings sampleStyreneMethod();

/// A forklift driver exposed to carbon monoxide (NDS 23, NDSCh 117 mg/m3,
/// 1,16 mg/m3 per ppm), three activities and two short processes read with
/// a direct-reading meter; the break's readings lie below 1 ppm.
ChemicalGeometricSample sampleChemicalInstrumentPosition();
/// The settings of the carbon monoxide method the direct-reading sample was planned with.
MethodSettings sampleCarbonMonoxideMethod();

} // namespace tvx::measure::chemical
