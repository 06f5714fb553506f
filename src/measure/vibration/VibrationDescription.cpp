/*
 * Describes the two vibration domains to the shared measurement kit. It gives the tables that hold
 * positions and tasks, the fields that are read and written, the exposure indices with their
 * limits, and the functions that calculate, report and add sample data. Hand-arm names are a base
 * name plus Rp or Rl, so a name such as A8hRp matches what computeHandArmFields writes.
 * vibrationDescriptions returns whole-body first.
 */
#include "VibrationDescription.h"

#include "HandArmCalculator.h"
#include "VibrationCalculation.h"
#include "VibrationReport.h"
#include "VibrationSampleData.h"
#include "VibrationSchema.h"
#include "VibrationVocabulary.h"
#include "WholeBodyCalculator.h"
#include "measure/vibration/VibrationSampleMethods.h"

namespace tvx::measure::vibration {

namespace {

// Each name goes through QLatin1String, so only plain Latin-1 names belong here; Polish captions
// go through index instead.
QStringList list(std::initializer_list<const char*> names)
{
    QStringList out;
    for (const char* n : names)
        out << QLatin1String(n);
    return out;
}

// The unit is always m/s2, and the caption and symbol are decoded as UTF-8 because the captions
// contain Polish letters.
ExposureIndex index(const QString& value, const QString& uncertainty, const QString& multiple,
                    const char* caption, const char* symbol, double limit)
{
    ExposureIndex i;
    i.valueField = value;
    i.uncertaintyField = uncertainty;
    i.multipleField = multiple;
    i.caption = QString::fromUtf8(caption);
    i.symbol = QString::fromUtf8(symbol);
    i.unit = QStringLiteral("m/s2");
    i.limit = limit;
    return i;
}

// The order is hand-major: {"Te", "A8h"} gives TeRp, A8hRp, TeRl, A8hRl.
QStringList suffixed(std::initializer_list<const char*> names)
{
    QStringList out;
    for (const char* hand : {"Rp", "Rl"})
        for (const char* n : names)
            out << QLatin1String(n) + QLatin1String(hand);
    return out;
}

} // namespace

DomainDescription wholeBodyDescription()
{
    DomainDescription d;
    d.code = QStringLiteral("DO");
    d.vocabulary = &wholeBodyVocabulary();
    d.positionTable = QStringLiteral("DRGOGZLEC");
    // The read list matches the WholeBodyTask fields that computeWholeBodyFields fills, and the
    // written list matches its per-row keys.
    d.details = {{QStringLiteral("DRGOGWYNIKI"), QStringLiteral("NrDrgOgZlec"),
                  QStringLiteral("DrgOgZlecenie"), d.positionTable, true,
                  list({"CzasEksp", "Ax", "Ay", "Az"}),
                  list({"AxSr", "AySr", "AzSr", "UdzAx", "UdzAy", "UdzAz"})}};
    d.declareTables = addWholeBodyTables;
    // The overall A(8) and A(30min) come first, then the three axes, each against its own limit
    // constant.
    d.indices = {
        index(QStringLiteral("A8h"), QStringLiteral("UA8h"), QStringLiteral("KA8h"), "Ekspozycja dzienna",
              "A(8)", kWholeBodyLimitA8),
        index(QStringLiteral("AMax"), QStringLiteral("UamAX"), QStringLiteral("KAMax"), "Ekspozycja 30 min",
              "A(30min)", kWholeBodyLimitA30),
        index(QStringLiteral("AX8h"), QStringLiteral("UAX8h"), QStringLiteral("KAX8h"),
              "Dzienna ekspozycja w osi x", "Ax(8)", kWholeBodyLimitA8),
        index(QStringLiteral("AY8h"), QStringLiteral("UAY8h"), QStringLiteral("KAY8h"),
              "Dzienna ekspozycja w osi y", "Ay(8)", kWholeBodyLimitA8),
        index(QStringLiteral("AZ8h"), QStringLiteral("UAZ8h"), QStringLiteral("KAZ8h"),
              "Dzienna ekspozycja w osi z", "Az(8)", kWholeBodyLimitA8),
    };
    // These names must match the keys computeWholeBodyFields puts into position.
    d.positionOutputs = list({"Te", "AX8h", "UAX8h", "KAX8h", "AY8h", "UAY8h", "KAY8h", "AZ8h", "UAZ8h",
                              "KAZ8h", "A8h", "UA8h", "KA8h", "AMax", "UamAX", "KAMax"});
    d.resultFields =
        list({"AX8h", "AY8h", "AZ8h", "UAX8h", "UAY8h", "UAZ8h", "A8h", "UA8h", "AMax", "UamAX"});
    d.multipleFields = list({"KAX8h", "KAY8h", "KAZ8h", "KA8h", "KAMax"});
    d.rowResultFields = list({"AxSr", "AySr", "AzSr", "UdzAx", "UdzAy", "UdzAz"});
    d.mainResultField = QStringLiteral("A8h");
    // The cast fixes the function-pointer type stored in calculate.
    d.calculate = static_cast<CalcOutcome (*)(const CalcRequest&)>(&computeWholeBodyFields);
    d.resultsCopySources = {d.code};
    d.reportTables = wholeBodyReportTables();
    d.assessment = wholeBodyAssessment();
    d.samplePositions = sampleWholeBodyPositions;
    d.sampleMethods = addWholeBodySampleMethod;
    return d;
}

DomainDescription handArmDescription()
{
    DomainDescription d;
    d.code = QStringLiteral("DM");
    d.vocabulary = &handArmVocabulary();
    d.positionTable = QStringLiteral("DRGMIZLEC");
    // The seven read names follow the order of the HandArmTask fields that computeHandArmFields
    // fills.
    d.details = {{QStringLiteral("DRGMIWYNIKI"), QStringLiteral("NrDrgMiZlec"),
                  QStringLiteral("DrgMiZlecenie"), d.positionTable, true,
                  list({"CzasEksp", "AxRp", "AyRp", "AzRp", "AxRl", "AyRl", "AzRl"}),
                  suffixed({"AxSr", "AySr", "AzSr", "Av", "UdzAv"})}};
    d.declareTables = addHandArmTables;
    const struct {
        const char *hand, *caption8, *caption30;
    } hands[] = {{"Rp", "Ekspozycja dzienna, ręka pierwsza", "Ekspozycja 30 min, ręka pierwsza"},
                 {"Rl", "Ekspozycja dzienna, ręka druga", "Ekspozycja 30 min, ręka druga"}};
    // Indices alternate A(8) and A(30min) for each hand, the first hand before the second.
    for (const auto& h : hands) {
        const QString s = QLatin1String(h.hand);
        d.indices << index(QStringLiteral("A8h") + s, QStringLiteral("UA8h") + s, QStringLiteral("KA8h") + s,
                           h.caption8, "A(8)", kHandArmLimitA8)
                  << index(QStringLiteral("A30m") + s, QStringLiteral("UA30m") + s,
                           QStringLiteral("KA30m") + s, h.caption30, "A(30min)", kHandArmLimitA30);
    }
    d.positionOutputs = suffixed({"Te", "A8h", "UA8h", "KA8h", "A30m", "UA30m", "KA30m"});
    d.resultFields = suffixed({"A8h", "UA8h", "A30m", "UA30m"});
    d.multipleFields = suffixed({"KA8h", "KA30m"});
    d.rowResultFields = suffixed({"AxSr", "AySr", "AzSr", "Av", "UdzAv"});
    // The first hand's A(8) is the main result, because only the first hand is required.
    d.mainResultField = QStringLiteral("A8hRp");
    d.calculate = static_cast<CalcOutcome (*)(const CalcRequest&)>(&computeHandArmFields);
    d.resultsCopySources = {d.code};
    d.reportTables = handArmReportTables();
    d.assessment = handArmAssessment();
    d.samplePositions = sampleHandArmPositions;
    d.sampleMethods = addHandArmSampleMethod;
    return d;
}

QList<DomainDescription> vibrationDescriptions()
{
    return {wholeBodyDescription(), handArmDescription()};
}

} // namespace tvx::measure::vibration
