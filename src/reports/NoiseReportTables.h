#pragma once

#include "platform/rtf/Placeholders.h"

#include <QString>

#include <memory>

namespace tvx::data {
class Query;
class Schema;
} // namespace tvx::data

namespace tvx::reports {

struct ReportContext;

/// The result tables of noise with 8-hour exposure (HS): per work position
/// its task rows, the octave-band spectrum rows of the tasks that have one,
/// and the assessment against L EX,8h 85 dB, L A,max 115 dB and L C,peak
/// 135 dB. Layout 1 is one table per position (HALASTAB...), layout 2 the
/// same in the second design (HalasTabela2...), layout 3 one table for all
/// positions (HalasTabela3...).
class NoiseReportTables {
public:
    /// True when HALZLEC, HALWYNIKI and HALWYNWIDMO with their link indexes
    /// are declared in `schema`.
    static bool available(const data::Schema& schema);

    explicit NoiseReportTables(ReportContext& context);
    ~NoiseReportTables();

    /// Writes the tables of `layout` (1, 2 or 3; any other number writes nothing).
    void write(int layout);

    /// The fragment names of a layout, in the roles head, task row, end of the
    /// rows, spectrum head, spectrum row, end of the spectrum, assessment
    /// (layouts 1 and 2), respectively head, position, task row, end (layout 3).
    static QStringList fragments(int layout);

private:
    void perPosition(int layout);
    void onePerScope();
    rtf::Placeholders positionValues(int lp) const;
    rtf::Placeholders taskValues(const rtf::Placeholders& position, int ordinal) const;
    /// Values of the current spectrum record (see findSpectrum).
    rtf::Placeholders spectrumValues(const rtf::Placeholders& position, int ordinal) const;
    /// Moves to the first spectrum record of the current task; false when it has none.
    bool findSpectrum();

    ReportContext& c_;
    std::unique_ptr<data::Query> positions_, tasks_, spectrum_;
    QString spectrumLink_;
};

} // namespace tvx::reports
