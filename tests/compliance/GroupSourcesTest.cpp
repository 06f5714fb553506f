// The domains whose results feed similar exposure groups declare where the
// results live; a misspelt field or kind would leave a group without its
// results, so each declaration is checked against the domain's own tables.
#include "compliance/ExposureGroupSchema.h"
#include "measure/kit/DomainCatalog.h"
#include "platform/data/Schema.h"
#include "platform/data/TableDef.h"

#include <gtest/gtest.h>

namespace {

using namespace tvx;

TEST(GroupSourcesTest, EveryDeclaredSourceNamesAKnownKindAndFieldsOfItsTables)
{
    QStringList feeding;
    for (const measure::DomainDescription* d : measure::domainCatalog().builtDomains()) {
        if (d->groupSources.isEmpty())
            continue;
        feeding << d->code;
        data::Schema schema;
        d->declareTables(schema);
        const data::TableDef* position = schema.table(d->positionTable);
        ASSERT_NE(position, nullptr) << d->code.toStdString();
        for (const measure::GroupSource& s : d->groupSources) {
            SCOPED_TRACE(QString(d->code + QLatin1Char(' ') + s.kind).toStdString());
            EXPECT_EQ(compliance::kindCode(compliance::kindFromCode(s.kind)), s.kind);
            EXPECT_NE(position->field(s.field), nullptr);
            if (!s.ofMethod) {
                EXPECT_NE(position->field(s.agentField), nullptr);
                EXPECT_NE(position->field(s.limitField), nullptr);
            }
        }
    }
    // The chemical agents and the dusts, each group formed from a scope line of
    // a chemical domain judged by its method's 8-hour limit, of a dust by its total dust.
    EXPECT_EQ(feeding, (QStringList{"CD", "CS", "GT", "PD", "PS", "PW"}));
    for (const measure::DomainDescription* d : measure::domainCatalog().builtDomains()) {
        if (d->groupSources.isEmpty())
            continue;
        EXPECT_EQ(d->groupSources.first().kind, d->chemical ? QStringLiteral("NDS") : QStringLiteral("PC"))
            << d->code.toStdString();
    }
}

} // namespace
