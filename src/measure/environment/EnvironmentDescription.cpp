#include "measure/environment/EnvironmentDescription.h"

#include "measure/environment/EmissionCalculation.h"
#include "measure/environment/EnvironmentSampleData.h"
#include "measure/environment/EnvironmentSampleMethods.h"
#include "measure/environment/EnvironmentSchema.h"
#include "measure/environment/EnvironmentVocabulary.h"

namespace tvx::measure::environment {

DomainDescription environmentDescription()
{
    DomainDescription d;
    d.code = QStringLiteral("HZ");
    d.vocabulary = &environmentVocabulary();
    d.inGeneralReport = false; // a report of its own
    d.positionTable = QLatin1String(kDescriptions);
    const QString link = QStringLiteral("NrHalSrZlec"), byDescription = QStringLiteral("HalSrZlecenie");
    const QStringList rowInputs{QStringLiteral("CzasTp"), QStringLiteral("LAK"), QStringLiteral("LATlo")};
    const QStringList rowOutputs{QStringLiteral("LAsr"), QStringLiteral("LAek"), QStringLiteral("LAsrTlo")};
    DetailTable points{QLatin1String(kPoints),
                       link,
                       byDescription,
                       d.positionTable,
                       true,
                       {},
                       {QStringLiteral("LAeqD"), QStringLiteral("ULAeqD"), QStringLiteral("LAeqDT"),
                        QStringLiteral("TD"), QStringLiteral("LAeqN"), QStringLiteral("ULAeqN"),
                        QStringLiteral("LAeqNT"), QStringLiteral("TN")}};
    // A point's results follow its own rows only; the results form keeps them current.
    points.watched = false;
    DetailTable sources{QLatin1String(kSources), link, byDescription, d.positionTable, false, {}, {}};
    DetailTable night{QLatin1String(kNightRows),
                      QStringLiteral("NrHalPPom"),
                      QStringLiteral("NumerPunktu"),
                      QLatin1String(kPoints),
                      true,
                      rowInputs,
                      rowOutputs};
    DetailTable day = night;
    day.table = QLatin1String(kDayRows);
    // The cascade empties the last-named table of a master first: a
    // description its sources before its points, a point its day rows before
    // its night rows.
    d.details = {points, sources, night, day};
    d.declareTables = addEnvironmentTables;
    d.shape = DescriptionShape::BaseOnly;
    d.titleField = QStringLiteral("CharDzialalnosci");
    // Shown with the method's decimals wherever the rows and the points are shown.
    d.rowResultFields = rowOutputs;
    d.rowResultFields << QStringLiteral("LAeqD") << QStringLiteral("ULAeqD") << QStringLiteral("LAeqDT")
                      << QStringLiteral("LAeqN") << QStringLiteral("ULAeqN") << QStringLiteral("LAeqNT");
    d.mainResultField = QStringLiteral("LAeqD");
    d.calculate = computeEmissionFields;
    d.assessed = false;
    d.measurementCards = false;
    d.inDescriptionCopy = false;
    d.samplePositions = sampleEnvironmentPositions;
    d.sampleMethods = addEnvironmentSampleMethod;
    return d;
}

QList<DomainDescription> environmentDescriptions()
{
    return {environmentDescription()};
}

} // namespace tvx::measure::environment
