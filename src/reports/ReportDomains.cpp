#include "reports/ReportDomains.h"

#include "measure/kit/DomainCatalog.h"

namespace tvx::reports::domains {

namespace {

using measure::DomainDescription;
using measure::domainCatalog;

const DomainDescription* find(const QString& code)
{
    return domainCatalog().find(code);
}

} // namespace

QString reportName(const QString& code)
{
    const DomainDescription* d = find(code);
    if (!d)
        return {};
    return d->reportName.isEmpty() ? d->name : d->reportName;
}

bool isChemical(const QString& code)
{
    const DomainDescription* d = find(code);
    return d && d->chemical;
}

QStringList excluded()
{
    QStringList out;
    for (const DomainDescription* d : domainCatalog().all())
        if (!d->inGeneralReport)
            out << d->code;
    return out;
}

QStringList withoutInstruments()
{
    QStringList out;
    for (const DomainDescription* d : domainCatalog().all())
        if (!d->usesInstruments)
            out << d->code;
    return out;
}

QStringList methodologyOrder()
{
    return domainCatalog().orderedBy(&DomainDescription::methodologyRank);
}

QString fragmentPrefix(const QString& code)
{
    const DomainDescription* d = find(code);
    return d && !d->fragmentPrefix.isEmpty() ? d->fragmentPrefix : code;
}

QString placeholderLetters(const QString& code)
{
    const DomainDescription* d = find(code);
    return d && !d->placeholderLetters.isEmpty() ? d->placeholderLetters : code;
}

QStringList resultTableOrder()
{
    return domainCatalog().orderedBy(&DomainDescription::resultTableRank);
}

QString resultTableStage(const QString& code)
{
    const DomainDescription* d = find(code);
    return d ? d->reportStage : QString();
}

int resultTableProgress(const QString& code)
{
    const DomainDescription* d = find(code);
    return d ? d->reportProgress : 0;
}

QStringList assessmentOrder()
{
    return domainCatalog().orderedBy(&DomainDescription::assessmentRank);
}

QStringList positionTables()
{
    QStringList out;
    for (const QString& code : domainCatalog().orderedBy(&DomainDescription::dateUnionRank))
        out << find(code)->positionTable;
    return out;
}

QString positionTable(const QString& code)
{
    const DomainDescription* d = find(code);
    return d ? d->positionTable : QString();
}

} // namespace tvx::reports::domains
