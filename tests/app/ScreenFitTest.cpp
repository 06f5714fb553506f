// Every window of the program fits the smallest screen a laboratory uses, a
// 1366 × 768 laptop: opened as the user opens it, with the sample data of a
// fresh database in it, it is no larger than the screen, can be made as
// small, has every button within reach and cuts no value.
#include "app/GridPanel.h"
#include "app/MainWindow.h"
#include "app/ModuleWiring.h"
#include "app/NavigationColumn.h"
#include "db/DatabaseModule.h"
#include "measure/MeasureDomains.h"
#include "measure/common/DomainDispatcher.h"
#include "measure/common/DomainRegistry.h"
#include "measure/common/EllipsisDelegate.h"
#include "measure/common/PositionsListForm.h"
#include "measure/common/ResultsForm.h"
#include "measure/kit/SamplePositions.h"
#include "platform/system/AppSettings.h"
#include "platform/system/ScriptedInteraction.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/ErrorHandling.h"
#include "support/ScreenCheck.h"
#include "support/TempHome.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

/// Hands each modal window `open` shows to `inside`, then closes it (a
/// window may open the next, as a new client opens its first order); false
/// when none showed.
bool withModal(const std::function<void()>& open, const std::function<void(QDialog*)>& inside)
{
    QPointer<QWidget> before = QApplication::activeModalWidget();
    QList<QPointer<QWidget>> handled;
    bool busy = false;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (busy || !modal || modal == before || handled.contains(QPointer<QWidget>(modal)))
            return;
        handled << QPointer<QWidget>(modal);
        busy = true;
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (dialog)
            inside(dialog);
        // Closed as the user closes it; a question on the way is answered by its close box.
        modal->close();
        if (dialog && dialog->isVisible())
            dialog->reject();
        if (modal->isVisible())
            modal->hide(); // a form that refuses to close still ends its modal loop
        busy = false;
    });
    poll.start();
    open();
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 300 && handled.isEmpty())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    poll.stop();
    return !handled.isEmpty();
}

class ScreenFitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tvx::settings() = tvx::AppSettings{};
        module = std::make_unique<tvx::db::DatabaseModule>();
        tvx::app::registerModules(*module);
        module->connectAtStart(tvx::settings(), ui);
        tvx::widgets::setErrorHandler(
            [this](const std::exception& e) { errors << QString::fromUtf8(e.what()); });
        tvx::app::StartupChecks checks;
        checks.askPassword = [] { return QString(); };
        window = std::make_unique<tvx::app::MainWindow>(*module, checks);
        tvx::app::wireForms(*window, *module);
        window->resize(tvx::widgets::kSmallScreen);
        window->show();
        ui.clear();
    }
    void TearDown() override
    {
        window.reset();
        tvx::widgets::setErrorHandler({});
        module.reset();
    }

    /// Checks the window and remembers that it was seen.
    void check(QWidget* w)
    {
        // The window is only looked at: a question when it closes keeps nothing ("Nie").
        ui.answerKomunikat(tvx::Interaction::No);
        seen << w->objectName();
        for (const QString& p : tvx::test::screenFitProblems(w))
            ADD_FAILURE() << p.toStdString();
    }

    /// Opens every sub-window a "..." of `form`'s grids opens on their first row, and checks it.
    void checkSubWindows(QWidget* form)
    {
        for (tvx::widgets::DbGrid* grid : form->findChildren<tvx::widgets::DbGrid*>()) {
            if (grid->model()->rowCount() == 0)
                continue;
            for (int c = 0; c < grid->model()->columnCount(); ++c) {
                if (!qobject_cast<tvx::measure::EllipsisDelegate*>(grid->itemDelegateForColumn(c)))
                    continue;
                withModal(
                    [&] {
                        const QModelIndex index = grid->model()->index(0, c);
                        grid->setCurrentIndex(index);
                        grid->edit(index);
                        for (QToolButton* b :
                             grid->viewport()->findChildren<QToolButton*>(QStringLiteral("ellipsis")))
                            if (b->isVisible())
                                QTest::mouseClick(b, Qt::LeftButton);
                    },
                    [&](QDialog* sub) { check(sub); });
            }
        }
    }

    /// Opens the record editor a double click on the first row of each of
    /// `form`'s grids opens, on every page of its tabs, and checks it and the
    /// lists its "open..." buttons open (a method's standards, factors ...).
    void checkRecordEditors(QWidget* form)
    {
        QList<tvx::widgets::DbGrid*> tried;
        const auto visit = [&] {
            for (tvx::widgets::DbGrid* grid : form->findChildren<tvx::widgets::DbGrid*>()) {
                if (!grid->isVisible() || grid->model()->rowCount() == 0 || tried.contains(grid))
                    continue;
                tried << grid;
                withModal(
                    [grid] {
                        const QRect cell = grid->visualRect(grid->model()->index(0, grid->columnAt(0)));
                        // A double click as the mouse gives it: the first click, then the second.
                        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
                        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
                    },
                    [this](QDialog* editor) {
                        check(editor);
                        for (QPushButton* b : editor->findChildren<QPushButton*>())
                            if (b->objectName().startsWith(QLatin1String("open")) && b->isVisible() &&
                                b->isEnabled())
                                withModal([b] { b->click(); }, [this](QDialog* list) { check(list); });
                    });
            }
        };
        visit();
        for (QTabWidget* pages : form->findChildren<QTabWidget*>())
            for (int i = 0; i < pages->count(); ++i) {
                pages->setCurrentIndex(i);
                visit();
            }
    }

    /// Clicks the button `name` of `form` and checks the modal window it opens.
    void checkOpened(QWidget* form, const char* name, const std::function<void(QDialog*)>& more = {})
    {
        for (QToolButton* b : form->findChildren<QToolButton*>(QLatin1String(name))) {
            if (!b->isVisibleTo(form) || !b->isEnabled())
                continue;
            withModal([b] { QTest::mouseClick(b, Qt::LeftButton); },
                      [&](QDialog* opened) {
                          check(opened);
                          if (more)
                              more(opened);
                      });
            return;
        }
    }

    tvx::test::TempHome home;
    tvx::ScriptedInteraction ui;
    std::unique_ptr<tvx::db::DatabaseModule> module;
    std::unique_ptr<tvx::app::MainWindow> window;
    QStringList errors;
    QStringList seen; ///< the forms checked, by name
};

TEST_F(ScreenFitTest, TheMainWindowAndEveryWindowItsItemsAndButtonsOpenFitTheSmallestScreen)
{
    check(window.get());
    tvx::app::NavigationColumn* nav = window->navigation();
    for (const QString& section : nav->sections()) {
        for (const QString& item : nav->items(section)) {
            tvx::app::NavPanel* panel = nav->item(section, item);
            if (!panel->isEnabled())
                continue;
            SCOPED_TRACE(QString(section + QLatin1Char('/') + item).toStdString());
            withModal([panel] { Q_EMIT panel->clicked(); },
                      [this](QDialog* d) {
                          check(d);
                          checkRecordEditors(d);
                      });
        }
    }
    // The record forms of the main window's three grids.
    for (const auto& [panel, hint] : {std::pair{window->clientsPanel(), "Edytuj bieżącego klienta"},
                                      std::pair{window->ordersPanel(), "Edytuj bieżące zlecenie"},
                                      std::pair{window->scopePanel(), "Określ zakres zlecenia."}}) {
        QToolButton* b = panel->button(QString::fromUtf8(hint));
        ASSERT_NE(b, nullptr) << hint;
        withModal([b] { b->click(); }, [this](QDialog* d) { check(d); });
    }
    for (const char* form : {"TForm5", "TForm14", "TForm15", "TForm18", "TForm20", "TForm22", "TForm23",
                             "TForm26", "TForm90", "TForm128", "TForm130", "TForm131"})
        EXPECT_TRUE(seen.contains(QLatin1String(form))) << form << " was not opened";
}

TEST_F(ScreenFitTest, EveryDomainsFormsAndSubWindowsFitTheSmallestScreen)
{
    for (const tvx::measure::DomainDescriptor* d : tvx::measure::builtDomains().domains()) {
        SCOPED_TRACE(d->code.toStdString());
        const QString sql =
            QStringLiteral("SELECT Z.NrKlienta, S.NrZlecenia, S.NumerRec FROM %1 P "
                           "JOIN ZAKRESZLECENIA S ON S.NumerRec = P.NrZleceniaZakr "
                           "JOIN ZLECENIE Z ON Z.NumerRec = S.NrZlecenia ORDER BY P.NumerRec LIMIT 1")
                .arg(d->positionTable);
        QSqlQuery q = module->connection().exec(sql);
        if (!q.next()) {
            // A domain the sample orders do not measure: a line of its own with the sample positions.
            tvx::data::Connection& c = module->connection();
            const QVariant client = c.insert(
                QStringLiteral(
                    "INSERT INTO KLIENT (NazwaSkrocona, Adres) VALUES ('Zakład', 'ul. Polna 1, Łódź')"),
                QVariantList{});
            const QVariant order = c.insert(
                QStringLiteral(
                    "INSERT INTO ZLECENIE (NrKlienta, NumerEwidencyjnyZlecania, DataPrzyjecia) VALUES (?, ?, "
                    "'2026-03-02')"),
                QVariantList{client, QString(QStringLiteral("W/") + d->code)});
            const QVariant method = c.insert(
                QStringLiteral(
                    "INSERT INTO METODYBADLAB (Dziedzina, Cecha, CechaKrotko, GranicaOznaczalnosci, Wlasna, "
                    "OblNiepRozsz, KrotnoscMiejsc, WynikMiejsc, Akredytowana, NiepewnoscBwProc, "
                    "NiepewnoscBwJedn, NiepewnoscRozszeLAMAX, NiepewnoscRozszeLCPIK, NiepWlasnaLab) "
                    "VALUES (?, 'Czynnik', 'Czynnik', 0, 1, 2, 2, 1, 1, 0, 0.5, 1, 1.5, 0)"),
                QVariantList{d->code});
            c.insert(QStringLiteral("INSERT INTO ZAKRESZLECENIA (NrZlecenia, NrMetody) VALUES (?, ?)"),
                     QVariantList{order, method});
            tvx::measure::insertSamplePositions(c, *d);
            q = c.exec(sql);
            ASSERT_TRUE(q.next()) << "no sample position";
        }
        module->clients().refresh();
        ASSERT_TRUE(module->clients().locate(QStringLiteral("NumerRec"), q.value(0)));
        ASSERT_TRUE(module->orders().locate(QStringLiteral("NumerRec"), q.value(1)));
        ASSERT_TRUE(module->scopeLines().locate(QStringLiteral("NumerRec"), q.value(2)));
        const bool shown = withModal(
            [this] {
                tvx::measure::openScopeLinePositions(*module, tvx::measure::builtDomains(), window.get());
            },
            [this](QDialog* first) {
                check(first);
                checkOpened(first, "edit",
                            [this](QDialog* description) { checkOpened(description, "copyDescription"); });
                const auto results = [this](QDialog* form) {
                    checkOpened(form, "copyResults");
                    checkSubWindows(form);
                };
                checkOpened(first, "results", results);
                // A form of pages (environmental noise) offers its results on the page of its points.
                for (QTabWidget* pages : first->findChildren<QTabWidget*>())
                    for (int i = 0; i < pages->count(); ++i) {
                        pages->setCurrentIndex(i);
                        checkOpened(first, "results", results);
                    }
                // A form that is both the description and the results (environmental noise, clothing).
                checkOpened(first, "copy");
                checkOpened(first, "copyDescription");
                checkSubWindows(first);
            });
        EXPECT_TRUE(shown);
    }
    for (const char* form :
         {"TForm31", "TForm32", "TForm58", "TForm67", "TForm87", "TForm89", "TForm83", "TForm84", "TForm93",
          "TForm100", "TForm101", "TForm104", "TForm110", "TForm114"})
        EXPECT_TRUE(seen.contains(QLatin1String(form))) << form << " was not opened";
}

} // namespace
