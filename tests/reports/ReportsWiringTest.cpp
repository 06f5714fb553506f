#include "ReportsFixture.h"

#include "app/GridPanel.h"
#include "app/ReportsWiring.h"
#include "app/MainWindow.h"
#include "app/NavigationColumn.h"
#include "reports/ReportSettingsForm.h"
#include "platform/data/Table.h"
#include "platform/widgets/DialogDriver.h"
#include "reports/ReportBuilderForm.h"
#include "measure/common/PositionSession.h"
#include "measure/environment/EmissionDescriptionForm.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

using tvx::app::GridPanel;
using tvx::app::MainWindow;
using tvx::reports::ReportBuilderForm;

namespace {

class ReportsWiringTest : public tvx::test::ReportsFixture {
protected:
    void declare(tvx::db::DatabaseModule& database) override
    {
        tvx::measure::builtDomains().install(database);
        tvx::app::registerReportsModule(database);
    }
    void SetUp() override
    {
        ReportsFixture::SetUp();
        tvx::app::StartupChecks checks;
        checks.askPassword = [] { return QString(); };
        window = std::make_unique<MainWindow>(*module, checks);
        tvx::app::wireReportsForms(*window, *module);
        order = sampleOrder();
        const QVariant client =
            value(QStringLiteral("SELECT NrKlienta FROM ZLECENIE WHERE NumerRec = ?"), {order});
        ASSERT_TRUE(module->clients().locate(QStringLiteral("NumerRec"), client));
        ASSERT_TRUE(module->orders().locate(QStringLiteral("NumerRec"), order));
        ui.clear();
    }
    void TearDown() override
    {
        window.reset();
        ReportsFixture::TearDown();
    }
    static void click(GridPanel* panel, const QString& hint)
    {
        QToolButton* b = panel->button(hint);
        ASSERT_NE(b, nullptr) << hint.toStdString();
        ASSERT_TRUE(b->isEnabled()) << hint.toStdString();
        b->click();
    }
    /// The builders the click opened (each is closed at once).
    QList<tvx::reports::ReportTarget> opened(GridPanel* panel, const QString& hint)
    {
        QList<tvx::reports::ReportTarget> targets;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&targets] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* form = qobject_cast<ReportBuilderForm*>(w); form && form->isVisible()) {
                    targets << form->target();
                    form->reject();
                }
        });
        watch.start(10);
        click(panel, hint);
        return targets;
    }

    std::unique_ptr<MainWindow> window;
    qint64 order = 0;
};

TEST_F(ReportsWiringTest, TheCollectiveButtonOpensTheBuilderForTheCurrentOrder)
{
    const auto targets = opened(window->ordersPanel(), QStringLiteral("Sprawozdanie z badań (zbiorcze)"));
    ASSERT_EQ(targets.size(), 1);
    EXPECT_EQ(targets.first().order, order);
    EXPECT_FALSE(targets.first().scopeLine.has_value());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
}

TEST_F(ReportsWiringTest, TheScopeButtonOpensTheBuilderForTheCurrentLineExceptForItsOwnReports)
{
    const struct {
        QString domain;
        QString message; ///< empty: the builder opens
    } cases[] = {
        {QStringLiteral("HS"), QString()},
        {QStringLiteral("IC"),
         QStringLiteral("Program nie drukuje sprawozdania z badań dla oporności cieplnej odzieży.")},
        {QStringLiteral("HZ"),
         QStringLiteral("Sprawozdanie z badań emisji hałasu od instalacji i urządzeń wydrukuj z "
                        "formularza \"Emisja hałasu do środowiska\".")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.domain.toStdString());
        qint64 line = scopeLine(order, c.domain);
        if (line == 0) {
            const qint64 method = insert(
                QStringLiteral(
                    "INSERT INTO METODYBADLAB (Dziedzina, Cecha, CechaKrotko, GranicaOznaczalnosci, Wlasna, "
                    "OblNiepRozsz, KrotnoscMiejsc, WynikMiejsc, Akredytowana) VALUES (?, 'X', 'X', 0, 1, 2, "
                    "2, 1, 1)"),
                {c.domain});
            line = insert(QStringLiteral("INSERT INTO ZAKRESZLECENIA (NrZlecenia, NrMetody) VALUES (?, ?)"),
                          {order, method});
            module->scopeLines().refresh();
        }
        ASSERT_TRUE(module->scopeLines().locate(QStringLiteral("NumerRec"), line));
        ui.clear();
        const auto targets = opened(window->scopePanel(), QStringLiteral("Sprawozdanie z badań"));
        if (c.message.isEmpty()) {
            ASSERT_EQ(targets.size(), 1);
            EXPECT_EQ(targets.first().scopeLine, std::optional<qint64>(line));
            EXPECT_EQ(targets.first().order, order);
            EXPECT_TRUE(ui.texts().isEmpty());
        } else {
            EXPECT_TRUE(targets.isEmpty());
            EXPECT_EQ(ui.texts(), QStringList{c.message});
        }
    }
}

TEST_F(ReportsWiringTest, TheEnvironmentalNoiseDescriptionOpensItsOwnBuilderForItsLine)
{
    const qint64 line = scopeLine(order, QStringLiteral("HZ"));
    ASSERT_GT(line, 0);
    ASSERT_TRUE(module->scopeLines().locate(QStringLiteral("NumerRec"), line));
    tvx::measure::PositionSession session(*module, tvx::measure::builtDomains(),
                                          *tvx::measure::builtDomains().find(QStringLiteral("HZ")));
    tvx::measure::environment::EmissionDescriptionForm description(session);
    QList<tvx::reports::ReportTarget> targets;
    QStringList names;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&targets, &names] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<ReportBuilderForm*>(w); form && form->isVisible()) {
                targets << form->target();
                names << form->objectName();
                form->reject();
            }
    });
    watch.start(10);
    auto* report = description.findChild<QToolButton*>(QStringLiteral("report"));
    ASSERT_NE(report, nullptr);
    report->click();
    ASSERT_EQ(targets.size(), 1);
    EXPECT_EQ(names, QStringList{QStringLiteral("TForm133")});
    EXPECT_TRUE(targets.first().environmentalNoise);
    EXPECT_EQ(targets.first().scopeLine, std::optional<qint64>(line));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
}

TEST_F(ReportsWiringTest, ADatabaseMadeBeforeTheSettingsTablesGetsTheirDefaultsWhenABuilderOpens)
{
    exec(QStringLiteral("DELETE FROM RaportOgolne"));
    exec(QStringLiteral("DELETE FROM RaportMetody"));
    opened(window->ordersPanel(), QStringLiteral("Sprawozdanie z badań (zbiorcze)"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM RaportOgolne")).toInt(), 1);
    EXPECT_GT(value(QStringLiteral("SELECT count(*) FROM RaportMetody")).toInt(), 0);
}

TEST_F(ReportsWiringTest, TheSettingsItemOpensTheReportSettingsFormWhoseMarginLimitsHoldForEveryPost)
{
    tvx::app::NavigationColumn* nav = window->navigation();
    auto* item = nav->item(QStringLiteral("USTAWIENIA"), QStringLiteral(" Sprawozdanie z badań"));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    QStringList seen;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&seen] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<tvx::reports::ReportSettingsForm*>(w); form && form->isVisible()) {
                seen << form->objectName() + QLatin1Char('|') + form->windowTitle();
                form->reject();
            }
    });
    watch.start(10);
    Q_EMIT item->clicked();
    EXPECT_EQ(seen, QStringList{QStringLiteral("TForm131|Ustawienia - sprawozdanie z badań.")});

    // The limits are a rule of the table, whoever posts it.
    tvx::data::Table general(connection(), QStringLiteral("RaportOgolne"));
    general.open();
    general.first();
    general.edit();
    general.field(QStringLiteral("MarginesPoziomaGora")).setValue(3.5);
    EXPECT_THROW(general.post(), std::exception);
    EXPECT_TRUE(general.isEditing());
    general.cancel();
}

} // namespace
