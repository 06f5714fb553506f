// A print command run from the program's main window shows its progress on
// the window's status-bar progress bar and the preview belongs to the window.
#include "app/ModuleWiring.h"
#include "app/MainWindow.h"
#include "db/DatabaseModule.h"
#include "platform/print/PrintPath.h"
#include "platform/print/TWydruk.h"
#include "platform/system/AppSettings.h"
#include "platform/system/ScriptedInteraction.h"
#include "support/TempHome.h"

#include <QApplication>
#include <QProgressBar>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class PrintWiringTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tvx::settings() = tvx::AppSettings{};
        module = std::make_unique<tvx::db::DatabaseModule>();
        tvx::app::registerModules(*module);
        module->connectAtStart(tvx::settings(), ui);
        tvx::app::StartupChecks checks;
        checks.askPassword = [] { return QString(); };
        window = std::make_unique<tvx::app::MainWindow>(*module, checks);
        tvx::app::wireForms(*window, *module);
    }
    void TearDown() override
    {
        window.reset();
        tvx::print::PrintPath::setDefaultHooks({});
        module.reset();
    }

    tvx::test::TempHome home;
    tvx::ScriptedInteraction ui;
    std::unique_ptr<tvx::db::DatabaseModule> module;
    std::unique_ptr<tvx::app::MainWindow> window;
};

TEST_F(PrintWiringTest, APrintCommandShowsTheProgressBarAndThePreviewBelongsToTheWindow)
{
    QProgressBar* bar = window->progressBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isHidden());

    struct Seen {
        bool preview = false;
        QWidget* parent = nullptr;
        bool modal = false;
        bool barShown = false;
        int barValue = -1;
    } seen;
    bool barShownWhileMaking = false;
    // The preview is shown modally as in the program; the test reads it and closes it.
    // The progress lets the screen paint, so the check waits until the preview is up.
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&seen, &watch, bar] {
        auto* preview = qobject_cast<tvx::print::TWydruk*>(QApplication::activeModalWidget());
        if (!preview)
            return;
        watch.stop();
        seen.preview = true;
        seen.parent = preview->parentWidget();
        seen.modal = preview->isModal();
        seen.barShown = !bar->isHidden();
        seen.barValue = bar->value();
        preview->close();
    });
    watch.start();
    const bool shown = tvx::print::PrintPath().run([&] {
        barShownWhileMaking = !bar->isHidden() && bar->value() == 20;
        auto report = std::make_unique<tvx::print::Report>(QStringLiteral("Karta próbna"));
        report->setRows(1);
        report->detail(10).text(0, 0, 50, 6, QStringLiteral("Hałas"));
        return report;
    });

    EXPECT_TRUE(shown);
    EXPECT_TRUE(barShownWhileMaking);
    ASSERT_TRUE(seen.preview);
    EXPECT_EQ(seen.parent, window.get());
    EXPECT_TRUE(seen.modal);
    EXPECT_TRUE(seen.barShown);
    EXPECT_EQ(seen.barValue, 95);
    // The command has ended: the bar is gone again.
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(tvx::print::TWydruk::current(), nullptr);
}

TEST_F(PrintWiringTest, ARefusedSecondPrintEndsItsProgressToo)
{
    QProgressBar* bar = window->progressBar();
    QList<int> shownValues;
    QObject::connect(bar, &QProgressBar::valueChanged, [&shownValues, bar](int v) {
        if (!bar->isHidden() || v == 5)
            shownValues << v;
    });
    tvx::print::TWydruk open(window.get()); // a preview already open
    bool made = false;
    EXPECT_FALSE(tvx::print::PrintPath().run([&made] {
        made = true;
        return std::make_unique<tvx::print::Report>();
    }));
    EXPECT_FALSE(made);
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Zamknij formularz z poprzednim podglądem wydruku")))
        << ui.texts().join(QLatin1Char('|')).toStdString();
    // The bar came up at the start of the command and is gone after the refusal.
    EXPECT_EQ(shownValues.value(0), 5);
    EXPECT_TRUE(bar->isHidden());
}

} // namespace
