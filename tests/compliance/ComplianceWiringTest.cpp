// The group form is reached from the client's tool bar and from a chemical or
// dust scope line; another scope line is told why not.
#include "equipment/EquipmentFixture.h"

#include "app/ComplianceWiring.h"
#include "app/GridPanel.h"
#include "app/MainWindow.h"
#include "compliance/ExposureGroupForm.h"
#include "platform/widgets/DialogDriver.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

using tvx::test::whenShown;

class ComplianceWiringTest : public tvx::test::EquipmentFixture {
protected:
    void SetUp() override
    {
        EquipmentFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const qint64 client =
            insert(QStringLiteral("INSERT INTO KLIENT (NazwaSkrocona, Adres) VALUES ('Odlewnia', 'A')"));
        const qint64 order =
            insert(QStringLiteral("INSERT INTO ZLECENIE (NrKlienta, SposobZgloszenia, "
                                  "NumerEwidencyjnyZlecania, DataPrzyjecia) VALUES (?, 'Pismo', "
                                  "'11/2026', '2026-02-01')"),
                   {client});
        for (const auto& [domain, agent] : {std::pair{"HS", "Hałas"}, std::pair{"CD", "Formaldehyd"}})
            insert(
                QStringLiteral("INSERT INTO ZAKRESZLECENIA (NrZlecenia, NrMetody) VALUES (?, ?)"),
                {order,
                 insert(QStringLiteral("INSERT INTO METODYBADLAB (Dziedzina, Cecha, CechaKrotko, NDS) "
                                       "VALUES (?, ?, ?, 0.37)"),
                        {QString::fromLatin1(domain), QString::fromUtf8(agent), QString::fromUtf8(agent)})});
        module->refreshSharedTables();
        ASSERT_TRUE(module->clients().locate(QStringLiteral("NumerRec"), client));
        tvx::app::StartupChecks checks;
        checks.askPassword = [] { return QString(); };
        window = std::make_unique<tvx::app::MainWindow>(*module, checks);
        tvx::app::wireComplianceForms(*window, *module);
        ui.clear();
    }
    static void click(tvx::app::GridPanel* panel, const char* hint)
    {
        QToolButton* b = panel->button(QString::fromUtf8(hint));
        ASSERT_NE(b, nullptr) << hint;
        ASSERT_TRUE(b->isEnabled()) << hint;
        b->click();
    }
    std::unique_ptr<tvx::app::MainWindow> window;
};

TEST_F(ComplianceWiringTest, TheClientsButtonOpensItsGroups)
{
    QString title;
    whenShown<tvx::compliance::ExposureGroupForm>([&](tvx::compliance::ExposureGroupForm* form) {
        title = form->windowTitle();
        form->close();
    });
    click(window->clientsPanel(), "Grupy narażenia jednorodnego: ocena zgodności z NDS (PN-EN 689)");
    EXPECT_TRUE(title.endsWith(QStringLiteral("[Odlewnia]"))) << title.toStdString();
}

TEST_F(ComplianceWiringTest, AChemicalScopeLineStartsAGroupOfItsAgentAndLimit)
{
    tvx::data::Table& lines = module->scopeLines();
    lines.first();
    // The noise line first: not a chemical or dust factor.
    click(window->scopePanel(), "Ocena zgodności z NDS grupy narażenia jednorodnego (PN-EN 689)");
    EXPECT_TRUE(ui.texts().join(u'|').contains(QStringLiteral("czynników chemicznych i pyłów")))
        << ui.texts().join(u'|').toStdString();
    lines.next();
    QString agent, limit;
    whenShown<tvx::compliance::ExposureGroupForm>([&](tvx::compliance::ExposureGroupForm* form) {
        form->findChild<QPushButton*>(QStringLiteral("newGroupButton"))->click();
        agent = form->findChild<QLineEdit*>(QStringLiteral("agentEdit"))->text();
        limit = form->findChild<QLineEdit*>(QStringLiteral("limitEdit"))->text();
        form->groups().cancel();
        form->close();
    });
    click(window->scopePanel(), "Ocena zgodności z NDS grupy narażenia jednorodnego (PN-EN 689)");
    EXPECT_EQ(agent, QStringLiteral("Formaldehyd"));
    EXPECT_EQ(limit, QStringLiteral("0,37"));
}

} // namespace
