#include "measure/chemical/ChemicalSampleCopy.h"

#include <gtest/gtest.h>

using namespace tvx::measure;
using namespace tvx::measure::chemical;

namespace {

FieldValues source(const char* activity, double minutes, double mass)
{
    return {{QStringLiteral("NumerRec"), 11},
            {QStringLiteral("OpisCzynnosci"), QString::fromUtf8(activity)},
            {QStringLiteral("NrProbki"), QStringLiteral("P/7")},
            {QStringLiteral("CzasPobierania"), minutes},
            {QStringLiteral("MoC"), mass}};
}

FieldValues expected(const char* activity, double minutes, const char* massField)
{
    return {{QStringLiteral("OpisCzynnosci"), QString::fromUtf8(activity)},
            {QStringLiteral("NrProbki"), QStringLiteral("0")},
            {QStringLiteral("CzasPobierania"), minutes},
            {QLatin1String(massField), 0.0}};
}

} // namespace

// Only the activities travel: sample numbers, times and masses start again,
// and the short-term list only comes from another personal-sampling position.
TEST(ChemicalSampleCopyTest, PastedRowsKeepOnlyTheActivities)
{
    const QList<FieldValues> samples = {source("Malowanie", 120, 1.2), source("Mycie pistoletu", 60, 0.3)};
    const QList<FieldValues> shortTerm = {source("Przelewanie", 15, 0.2)};
    const struct {
        const char* code;
        int shortRows;
    } cases[] = {{"CD", 1}, {"PD", 0}, {"CS", 0}, {"GT", 0}};
    for (const auto& c : cases) {
        const PastedSamples p = pastedPersonalSamples(QLatin1String(c.code), samples, shortTerm);
        ASSERT_EQ(p.ndsSamples.size(), 2) << c.code;
        EXPECT_EQ(p.ndsSamples[0], expected("Malowanie", 0, "MoC")) << c.code;
        EXPECT_EQ(p.ndsSamples[1], expected("Mycie pistoletu", 0, "MoC")) << c.code;
        ASSERT_EQ(p.shortTermSamples.size(), c.shortRows) << c.code;
        if (c.shortRows == 1) {
            EXPECT_EQ(p.shortTermSamples[0], expected("Przelewanie", 15, "MoCh"));
        }
    }
    EXPECT_TRUE(pastedPersonalSamples("CD", {}, {}).ndsSamples.isEmpty());
}

TEST(ChemicalSampleCopyTest, SourceDomainsInTheOrderOfTheList)
{
    QStringList codes;
    for (const SampleCopySource& s : sampleCopySources())
        codes << s.code;
    EXPECT_EQ(codes, (QStringList{"PS", "PD", "CS", "GT", "CD", "PW"}));
    const struct {
        const char* code;
        const char* positions;
        const char* samples;
        const char* index;
    } cases[] = {
        {"PS", "PYLSTZLEC", "PYLSTWYNIKI", "PylStZlecenie"},
        {"PD", "PYLDIZLEC", "PYLDIWYNIKI", "PylDsZlecenie"},
        {"PW", "PYLWLZLEC", "PYLWLRWYNIKI", "PylDsZlecenie"},
        {"CS", "CHEMSTZLEC", "CHEMSTWYNIKI", "ChemStZlecenie"},
        {"CD", "CHEMDIZLEC", "CHEMDIWYNIKI", "ChemDiZlecenie"},
        {"GT", "CHEMTOKZLEC", "CHEMTOKWYNIKI", "ChemToZlecenie"},
    };
    for (const auto& c : cases) {
        const SampleCopySource* s = sampleCopySource(QLatin1String(c.code));
        ASSERT_NE(s, nullptr) << c.code;
        EXPECT_EQ(s->positionTable, QLatin1String(c.positions));
        EXPECT_EQ(s->samplesTable, QLatin1String(c.samples));
        EXPECT_EQ(s->samplesIndex, QLatin1String(c.index));
    }
    EXPECT_EQ(sampleCopySource("HS"), nullptr);
}

// Stationary and direct-reading positions receive the source's activities
// with a time to fill in; their own processes only from a source of their
// own domain; GT rows carry the placeholder reading "0".
TEST(ChemicalSampleCopyTest, ActivitiesPastedToStationaryAndDirectReadingPositions)
{
    const QList<FieldValues> rows{{{QStringLiteral("OpisCzynnosci"), QStringLiteral("Szlifowanie")}},
                                  {{QStringLiteral("OpisCzynnosci"), QVariant()}}};
    const QList<FieldValues> processes{{{QStringLiteral("OpisCzynnosci"), QStringLiteral("Mieszanie")}}};
    const struct {
        const char* source;
        bool instrument;
        int processes;
    } cases[] = {{"CS", false, 1}, {"CD", false, 0}, {"PS", false, 0}, {"GT", true, 1}, {"CS", true, 0}};
    for (const auto& c : cases) {
        const PastedActivities p = c.instrument ? pastedInstrumentActivities(QLatin1String(c.source), rows, processes)
                                                : pastedStationaryActivities(QLatin1String(c.source), rows, processes);
        ASSERT_EQ(p.activities.size(), 2) << c.source;
        EXPECT_EQ(p.activities[0].value(QStringLiteral("OpisCzynnosci")).toString(), QStringLiteral("Szlifowanie"));
        EXPECT_TRUE(p.activities[1].value(QStringLiteral("OpisCzynnosci")).isNull());
        EXPECT_EQ(p.activities[0].value(QStringLiteral("CzasNarazenia")).toDouble(), 0.0);
        EXPECT_EQ(p.activities[0].contains(QStringLiteral("Stezenie")), c.instrument);
        ASSERT_EQ(p.processes.size(), c.processes) << c.source;
        if (c.processes) {
            EXPECT_EQ(p.processes[0].value(QStringLiteral("CzasNarazenia")).toDouble(), c.instrument ? 15.0 : 0.0);
            EXPECT_EQ(p.processes[0].value(QStringLiteral("Stezenie")).toString(),
                      c.instrument ? QStringLiteral("0") : QString());
        }
    }
}
