#pragma once

#include "measure/chemical/ChemicalRules.h"
#include "measure/kit/CalcError.h"
#include "measure/kit/MethodSettings.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/// "Oblicz" of a chemical agent measured with direct-reading instruments
/// (domain GT): each activity's readings in ppm are characterised by their
/// geometric mean with the two-sided 95 % confidence limits of Student's t,
/// converted to mg/m3 with the method's factor PrzelicznikPPMnaMG; the index
/// Xgw is the time-weighted sum over 480 minutes, judged against NDS, and
/// the two highest short-process means are judged against NDSCh. No
/// conversion to reference conditions. A pure function; all or nothing.
namespace tvx::measure::chemical {

inline constexpr const char* kInstrumentPositionTable = "CHEMTOKZLEC";
inline constexpr const char* kInstrumentActivityTable = "CHEMTOKWYNIKI";
inline constexpr const char* kInstrumentProcessTable = "CHEMTOKCHWYNIKI";

/// A reading at most this far below the limit of quantification still
/// counts as quantified, ppm.
inline constexpr double kInstrumentLoqTolerance = 1e-11;

/// An activity or a short process: its time and its readings as typed.
struct InstrumentActivity {
    std::optional<double> CzasNarazenia; ///< minutes
    QString Stezenie;                    ///< the readings list in ppm ("12,5; 14 13,1")
};

struct ChemicalInstrumentInput {
    /// Read besides the chemical method fields: PrzelicznikPPMnaMG (mg/m3
    /// per ppm); GranicaOznaczalnosci is in ppm, the absolute components and
    /// NiepWlasnaJedn in mg/m3.
    MethodSettings method;
    QList<InstrumentActivity> activities; ///< CHEMTOKWYNIKI
    QList<InstrumentActivity> processes;  ///< CHEMTOKCHWYNIKI
};

/// One activity or process in mg/m3.
struct InstrumentActivityResult {
    double Xg = 0;
    std::optional<double> GG; ///< empty for a single reading
    std::optional<double> DG;
    std::optional<double> UXg; ///< processes: uncertainty of Xg (k applied)
    double u = 0;              ///< relative standard uncertainty
    bool quantified = false;
};

struct ChemicalInstrumentResult {
    std::optional<double> TeX;
    QString Xg;
    std::optional<double> XgValue, UXg, KXg, GG, DG;
    QString X1Ch;
    std::optional<double> UX1Ch, KX1Ch;
    QString X2Ch;
    std::optional<double> UX2Ch, KX2Ch;
    QList<InstrumentActivityResult> activities;
    QList<InstrumentActivityResult> processes;
    double c = 0;
    double k = 1;
    double sumT = 0, sumXT = 0, sumU2 = 0; ///< in ppm
};

struct ChemicalInstrumentOutcome {
    QStringList notes;
    std::optional<ChemicalInstrumentResult> result;
    std::optional<CalcError> error;

    bool ok() const { return result.has_value(); }
};

/// Computes one position. Errors, the first ending the computation: no
/// activity; a method that validateChemicalMethod refuses or whose
/// conversion factor is 0, empty or not a number; then, table by table and
/// row by row, a time that is empty or negative (column 2) or a readings
/// list that is empty, holds only separators, holds an item that is not a
/// number, or a reading that counts as 0 (no limit of quantification; 0 has
/// no logarithm) (column 3, with the row's message); a result out of range
/// or too long for its text.
ChemicalInstrumentOutcome computeChemicalInstrument(const ChemicalInstrumentInput& input);

} // namespace tvx::measure::chemical
