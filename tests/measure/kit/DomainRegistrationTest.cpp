// Each domain folder registers its own domains: the catalogue and the
// registry of windows name no folder, so a folder missing from the build's
// list, or a registration the linker dropped, would lose domains here.
#include "measure/MeasureDomains.h"
#include "measure/common/DomainRegistry.h"
#include "measure/kit/DomainCatalog.h"

#include <gtest/gtest.h>

namespace {

using namespace tvx::measure;

const QStringList kProgramOrder = {"CD", "CS", "GT", "PD", "PS", "PW", "HS", "HW", "HZ", "DO",
                                   "DM", "MU", "MG", "MZ", "OS", "OE", "WL", "WW", "IC"};

TEST(DomainRegistrationTest, TheNineteenDomainsAreRegisteredOnceInTheOrderTheProgramListsThem)
{
    EXPECT_EQ(domainCatalog().codes(), kProgramOrder);
    QStringList built;
    for (const DomainDescription* d : domainCatalog().builtDomains())
        built << d->code;
    EXPECT_EQ(built, kProgramOrder);
}

TEST(DomainRegistrationTest, EveryBuiltDomainOffersItsWindowsInTheInstallOrder)
{
    QStringList offered;
    for (const DomainDescriptor* d : builtDomains().domains())
        offered << d->code;
    QStringList installed;
    for (const DomainDescription* d : domainCatalog().installOrder())
        installed << d->code;
    EXPECT_EQ(offered.size(), 19);
    EXPECT_EQ(offered, installed);
}

} // namespace
