#include "measure/MeasureFixture.h"

#include "db/DomainNames.h"
#include "measure/kit/DomainCatalog.h"
#include "measure/common/DomainDispatcher.h"
#include "measure/noise/NoisePositionsForm.h"
#include "platform/data/Table.h"

#include <QApplication>

namespace {

using tvx::measure::DomainRegistry;

class DomainRegistryTest : public tvx::test::MeasureFixture {
protected:
    /// Presses "Wprowadź wyniki badań" on a new scope line of a method of
    /// `domain`; gives the caption of the form that opened, or "" when none did.
    QString openForDomain(const QString& domain)
    {
        const qint64 client = makeClient(QStringLiteral("Klient ") + domain);
        const qint64 order = makeOrder(client, QStringLiteral("D/") + domain);
        const qint64 line = makeScopeLine(order, makeMethod(domain));
        goTo(client, order, line);
        QString opened;
        whenModal([&opened](QWidget* w) {
            if (w)
                opened = w->windowTitle() + QLatin1Char('|') + w->objectName();
        });
        tvx::measure::openScopeLinePositions(*module, tvx::measure::builtDomains(), nullptr);
        QApplication::processEvents(); // the timer has run whether or not a form opened
        return opened;
    }
};

TEST_F(DomainRegistryTest, EachCodeOpensItsFormOrSaysWhyNot)
{
    struct Case {
        QString code;
        QString opened;
        QString message;
    };
    QList<Case> cases{
        {QStringLiteral("HS"), QStringLiteral("Hałas słyszalny - lista stanowisk|TForm30"), {}},
        {QStringLiteral("DO"), QStringLiteral("Drgania ogólne - lista stanowisk|TForm36"), {}},
        {QStringLiteral("DM"), QStringLiteral("Drgania miejscowe - lista stanowisk|TForm40"), {}},
        // One description per scope line: its form opens at once.
        {QStringLiteral("HZ"), QStringLiteral("Emisja hałasu do środowiska od instalacji - opis.|TForm81"), {}},
        {QStringLiteral("XX"), {}, {}}, // no domain of the program: nothing opens, nothing is said
    };
    // A domain of the program this build does not record yet says so.
    for (const QString& code : tvx::db::domainCodes())
        if (!tvx::measure::builtDomains().find(code)) {
            cases << Case{code, {}, DomainRegistry::notBuiltText(code)};
            break;
        }
    for (const auto& c : cases) {
        ui.clear();
        EXPECT_EQ(openForDomain(c.code), c.opened) << c.code.toStdString();
        EXPECT_EQ(ui.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message})
            << c.code.toStdString();
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
}

TEST_F(DomainRegistryTest, TheMessageOfAnUnbuiltDomainNamesItsDomain)
{
    for (const QString& code : tvx::db::domainCodes()) {
        const QString text = DomainRegistry::notBuiltText(code);
        EXPECT_TRUE(text.contains(tvx::db::domainName(code))) << code.toStdString();
    }
    EXPECT_TRUE(DomainRegistry::notBuiltText(QStringLiteral("XX")).isEmpty());
}

TEST_F(DomainRegistryTest, TheNoiseDomainIsInstalledWithItsTablesAndSamplePositions)
{
    const auto link = module->positionTables().linkFor(QStringLiteral("HS"));
    ASSERT_TRUE(link.has_value());
    EXPECT_EQ(link->childTable, QStringLiteral("HALZLEC"));
    for (const char* table : {"HALZLEC", "HALWYNIKI", "HALWYNWIDMO"})
        EXPECT_NE(module->schema().table(QLatin1String(table)), nullptr) << table;
    // The sample order's noise line has two computed positions.
    EXPECT_EQ(count(QStringLiteral("HALZLEC"), QStringLiteral("LEX8h IS NOT NULL AND ULEX8h IS NOT NULL")),
              2);
    EXPECT_EQ(count(QStringLiteral("HALWYNIKI"), QStringLiteral("LAEQj IS NULL")), 0);
    EXPECT_GT(count(QStringLiteral("HALWYNIKI")), 0);
}

// The command line installs the domains from the widget-free catalogue: in
// the registry's order, so a fresh database numbers its sample rows alike.
TEST_F(DomainRegistryTest, TheCatalogueInstallsTheBuiltDomainsInTheRegistrysOrder)
{
    QStringList registry;
    for (const tvx::measure::DomainDescriptor* d : tvx::measure::builtDomains().domains())
        registry << d->code;
    QStringList catalogue;
    for (const tvx::measure::DomainDescription* d : tvx::measure::domainCatalog().installOrder())
        catalogue << d->code;
    EXPECT_EQ(catalogue, registry);
}

} // namespace
