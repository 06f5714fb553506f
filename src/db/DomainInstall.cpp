#include "DomainInstall.h"

#include "DatabaseModule.h"
#include "measure/kit/DomainCatalog.h"
#include "measure/kit/SamplePositions.h"

namespace tvx::db {

void installDomains(DatabaseModule& database)
{
    installDomains(database, measure::domainCatalog().builtDomains());
}

void installDomains(DatabaseModule& database, const QList<const measure::DomainDescription*>& domains)
{
    for (const measure::DomainDescription* d : domains) {
        if (d->declareTables)
            d->declareTables(database.schema());
        database.positionTables().set(d->code, d->positionTable);
        data::ChangeLogDef& log = database.schema().changeLog();
        log.track(d->positionTable, QStringLiteral("NrZleceniaZakr"), QStringLiteral("ZAKRESZLECENIA"));
        for (const measure::DetailTable& t : d->details)
            log.track(t.table, t.linkField, t.master);
        // Rules of one master run in the order added: the last detail table
        // of a position is emptied first.
        for (auto t = d->details.crbegin(); t != d->details.crend(); ++t)
            database.connection().cascades().addChild(t->master, {t->table, t->linkField});
        if (d->addGuards)
            d->addGuards(database.connection().guards());
        if (d->referenceRows)
            database.addReferenceRowsStep(d->referenceRows);
        if (d->samplePositions)
            database.addFreshDatabaseStep(
                [d](data::Connection& c) { measure::insertSamplePositions(c, *d); });
    }
}

} // namespace tvx::db
