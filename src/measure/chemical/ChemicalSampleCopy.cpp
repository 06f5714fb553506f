/*
 * Builds the rows "Wklej" appends to a position from rows of another position, and lists the
 * source domains the copy form offers. The only things carried over are each row's activity
 * description and, for processes of the same domain, the process rows themselves. Every time, mass
 * and reading is reset to 0 or a "0" placeholder. Sample rows and activity rows each have their
 * own helper; the stationary and instrument variants share pastedActivities and differ only in
 * their arguments.
 */
#include "measure/chemical/ChemicalSampleCopy.h"

namespace tvx::measure::chemical {

namespace {

FieldValues pasted(const FieldValues& source, double minutes, const char* massField)
{
    // Only OpisCzynnosci is taken from the source. Every other source field is dropped, and the
    // mass field named by massField starts at 0.
    return {{QStringLiteral("OpisCzynnosci"), source.value(QStringLiteral("OpisCzynnosci"))},
            {QStringLiteral("NrProbki"), QStringLiteral("0")},
            {QStringLiteral("CzasPobierania"), minutes},
            {QLatin1String(massField), 0.0}};
}

FieldValues pastedActivity(const FieldValues& source, double minutes, bool withReadings)
{
    // The activity starts from the given exposure minutes; any source time is not used.
    FieldValues row{{QStringLiteral("OpisCzynnosci"), source.value(QStringLiteral("OpisCzynnosci"))},
                    {QStringLiteral("CzasNarazenia"), minutes}};
    // Only direct-reading rows have Stezenie, stored as the text "0".
    if (withReadings)
        row.insert(QStringLiteral("Stezenie"), QStringLiteral("0"));
    return row;
}

PastedActivities pastedActivities(bool processesToo, const QList<FieldValues>& sourceRows,
                                  const QList<FieldValues>& sourceProcesses, double processMinutes,
                                  bool withReadings)
{
    PastedActivities out;
    // Activities always get 0 minutes. Processes are pasted only when processesToo is set, and
    // then with processMinutes.
    for (const FieldValues& row : sourceRows)
        out.activities << pastedActivity(row, 0.0, withReadings);
    if (processesToo)
        for (const FieldValues& row : sourceProcesses)
            out.processes << pastedActivity(row, processMinutes, withReadings);
    return out;
}

} // namespace

PastedActivities pastedStationaryActivities(const QString& sourceCode, const QList<FieldValues>& sourceRows,
                                            const QList<FieldValues>& sourceProcesses)
{
    // CS processes come only from a CS source, with 0 minutes and no readings.
    return pastedActivities(sourceCode == QLatin1String("CS"), sourceRows, sourceProcesses, 0.0, false);
}

PastedActivities pastedInstrumentActivities(const QString& sourceCode, const QList<FieldValues>& sourceRows,
                                            const QList<FieldValues>& sourceProcesses)
{
    // GT processes come only from a GT source, at kShortTermPasteMinutes (15), each with a "0"
    // reading.
    return pastedActivities(sourceCode == QLatin1String("GT"), sourceRows, sourceProcesses,
                            kShortTermPasteMinutes, true);
}

const QList<SampleCopySource>& sampleCopySources()
{
    // Built once on first use and returned by reference; the order is the order written here. PD
    // and PW share the samples index "PylDsZlecenie".
    static const QList<SampleCopySource> sources = {
        {QStringLiteral("PS"), QStringLiteral("PYLSTZLEC"), QStringLiteral("PYLSTWYNIKI"),
         QStringLiteral("PylStZlecenie")},
        {QStringLiteral("PD"), QStringLiteral("PYLDIZLEC"), QStringLiteral("PYLDIWYNIKI"),
         QStringLiteral("PylDsZlecenie")},
        {QStringLiteral("CS"), QStringLiteral("CHEMSTZLEC"), QStringLiteral("CHEMSTWYNIKI"),
         QStringLiteral("ChemStZlecenie")},
        {QStringLiteral("GT"), QStringLiteral("CHEMTOKZLEC"), QStringLiteral("CHEMTOKWYNIKI"),
         QStringLiteral("ChemToZlecenie")},
        {QStringLiteral("CD"), QStringLiteral("CHEMDIZLEC"), QStringLiteral("CHEMDIWYNIKI"),
         QStringLiteral("ChemDiZlecenie")},
        {QStringLiteral("PW"), QStringLiteral("PYLWLZLEC"), QStringLiteral("PYLWLRWYNIKI"),
         QStringLiteral("PylDsZlecenie")},
    };
    return sources;
}

const SampleCopySource* sampleCopySource(const QString& code)
{
    // The first source whose code matches exactly wins. The returned pointer points into the
    // static list, so it stays valid for the whole program.
    for (const SampleCopySource& s : sampleCopySources())
        if (s.code == code)
            return &s;
    return nullptr;
}

PastedSamples pastedPersonalSamples(const QString& sourceCode, const QList<FieldValues>& sourceSamples,
                                    const QList<FieldValues>& sourceShortTermSamples)
{
    PastedSamples out;
    // Every source sample becomes an NDS row with time 0 and MoC 0, whatever the source domain.
    for (const FieldValues& row : sourceSamples)
        out.ndsSamples.append(pasted(row, 0.0, "MoC"));
    // Short-term rows are pasted only from a CD source; otherwise sourceShortTermSamples is
    // ignored.
    if (sourceCode == QLatin1String("CD"))
        for (const FieldValues& row : sourceShortTermSamples)
            out.shortTermSamples.append(pasted(row, kShortTermPasteMinutes, "MoCh"));
    return out;
}

} // namespace tvx::measure::chemical
