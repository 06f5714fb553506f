#pragma once

#include "measure/kit/Calculation.h"

#include <QList>
#include <QString>

/// "Kopiuj wyniki" of the chemical agents and dust sampled in air: the
/// positions of the current client in six domains offered as sources, and
/// the sample rows a personal-sampling position (domain CD) receives from
/// the chosen one. Pure data and rules; the form reads the rows and appends.
namespace tvx::measure::chemical {

/// A domain whose positions the copy form lists, with the table of its
/// samples whose activities are copied.
struct SampleCopySource {
    QString code;          ///< "PS"
    QString positionTable; ///< "PYLSTZLEC"
    QString samplesTable;  ///< "PYLSTWYNIKI"
    QString samplesIndex;  ///< "PylStZlecenie": the samples' link index on the position
};

/// The six source domains in the order the form's query unites them: PS, PD,
/// CS, GT, CD, PW.
const QList<SampleCopySource>& sampleCopySources();

/// The source of `code`; nullptr when the domain is not a source.
const SampleCopySource* sampleCopySource(const QString& code);

/// The sampling time of a pasted short-term row, minutes.
inline constexpr double kShortTermPasteMinutes = 15.0;

/// The rows "Wklej" appends to a CD position.
struct PastedSamples {
    QList<FieldValues> ndsSamples;       ///< for CHEMDIWYNIKI, in order
    QList<FieldValues> shortTermSamples; ///< for CHEMDICHWYNIKI, in order
};

/// For every source sample row in order, an NDS row with the source's
/// OpisCzynnosci, NrProbki "0", CzasPobierania 0 and MoC 0. When the source
/// domain is CD, also for every source short-term row a short-term row with
/// its OpisCzynnosci, NrProbki "0", CzasPobierania 15 and MoCh 0 (the
/// short-term rows of another domain are ignored). No key or link field is
/// set: the form appends them under the current position.
PastedSamples pastedPersonalSamples(const QString& sourceCode, const QList<FieldValues>& sourceSamples,
                                    const QList<FieldValues>& sourceShortTermSamples);

/// The rows "Wklej" appends to a position of the stationary (CS) or
/// direct-reading (GT) method.
struct PastedActivities {
    QList<FieldValues> activities; ///< for CHEMSTWYNIKI or CHEMTOKWYNIKI, in order
    QList<FieldValues> processes;  ///< for CHEMSTCHWYNIKI or CHEMTOKCHWYNIKI, in order
};

/// A CS position: for every source row in order an activity with the
/// source's OpisCzynnosci and CzasNarazenia 0; when the source domain is CS,
/// also for every source process a process with its OpisCzynnosci and
/// CzasNarazenia 0. The samples are not copied.
PastedActivities pastedStationaryActivities(const QString& sourceCode, const QList<FieldValues>& sourceRows,
                                            const QList<FieldValues>& sourceProcesses);

/// A GT position: for every source row an activity with its OpisCzynnosci,
/// CzasNarazenia 0 and Stezenie "0"; when the source domain is GT, also for
/// every source process a process with its OpisCzynnosci, CzasNarazenia 15
/// and Stezenie "0". The "0" readings are placeholders the calculation
/// refuses until real readings replace them (without a limit of
/// quantification) or counts as below the limit.
PastedActivities pastedInstrumentActivities(const QString& sourceCode, const QList<FieldValues>& sourceRows,
                                            const QList<FieldValues>& sourceProcesses);

} // namespace tvx::measure::chemical
