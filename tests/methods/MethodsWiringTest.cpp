/*
 * Starts the application as it would run: all modules registered, the database connected, the main
 * window built and its navigation wired to forms. The tests click navigation items and use
 * whenShown hooks to catch the form each one opens. They also check that the rules wired this way
 * cascade a method's budget rows. Finally they compare the lighting requirements stored in a fresh
 * database with the starter file shipped for them.
 */
#include "app/MainWindow.h"
#include "app/ModuleWiring.h"
#include "app/NavigationColumn.h"
#include "db/DatabaseModule.h"
#include "methods/LaboratoryForm.h"
#include "methods/MethodCatalogForm.h"
#include "methods/ReferenceImport.h"
#include "methods/ReferenceListForm.h"
#include "platform/data/Table.h"
#include "platform/system/AppSettings.h"
#include "platform/system/ScriptedInteraction.h"
#include "platform/widgets/DialogDriver.h"
#include "platform/widgets/ErrorHandling.h"
#include "support/TempHome.h"

#include <QFile>
#include <QPushButton>
#include <QSqlQuery>

#include <gtest/gtest.h>

using tvx::app::MainWindow;

namespace {

/// The application's start: the modules registered, the database connected, the window wired.
class MethodsWiringTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tvx::settings() = tvx::AppSettings{};
        module = std::make_unique<tvx::db::DatabaseModule>();
        // registerModules is used instead of adding only the method rules, so the tests see the
        // rules as the application wires them.
        tvx::app::registerModules(*module);
        module->connectAtStart(tvx::settings(), ui);
        tvx::widgets::setErrorHandler(
            [this](const std::exception& e) { errors << QString::fromUtf8(e.what()); });
        tvx::app::StartupChecks checks;
        // The startup password question is answered with an empty string, so no dialog waits for
        // input.
        checks.askPassword = [] { return QString(); };
        window = std::make_unique<MainWindow>(*module, checks);
        tvx::app::wireForms(*window, *module);
        ui.clear();
    }
    void TearDown() override
    {
        // The window is built on the module, so it must be destroyed first.
        window.reset();
        tvx::widgets::setErrorHandler({});
        module.reset();
    }
    // Looks up a navigation item by section and caption. The captions must include their leading
    // space.
    tvx::app::NavPanel* item(const char* section, const char* caption)
    {
        return window->navigation()->item(QString::fromUtf8(section), QString::fromUtf8(caption));
    }

    tvx::test::TempHome home;
    tvx::ScriptedInteraction ui;
    std::unique_ptr<tvx::db::DatabaseModule> module;
    std::unique_ptr<MainWindow> window;
    QStringList errors;
};

} // namespace

TEST_F(MethodsWiringTest, TheLaboratoryAndLegalItemsOpenTheirForms)
{
    // Each case gives a section, an item caption, the objectName of the ReferenceListForm that
    // item must open, and whether that form shows its dismiss button.
    const struct {
        const char* section;
        const char* item;
        const char* form;
        bool dismissShown;
    } cases[] = {
        {"LABORATORIUM", " Personel", "TForm17", true},
        {"PODSTAWY PRAWNE", " Normy, procedury", "TForm7", true},
        {"PODSTAWY PRAWNE", " Czynniki szkodliwe (NDS)", "TForm4", false},
        {"PODSTAWY PRAWNE", " Podstawy normatywu", "TForm8", false},
        {"PODSTAWY PRAWNE", " Wymagania oświetleniowe", "TForm49", true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(item(c.section, c.item)->isEnabled()) << c.item;
        QString opened;
        bool dismiss = false;
        // The hook records the opened form's name and whether its dismiss button is visible, then
        // closes the form so the next click starts clean.
        tvx::test::whenShown<tvx::methods::ReferenceListForm>([&](tvx::methods::ReferenceListForm* f) {
            opened = f->objectName();
            dismiss = !f->findChild<QPushButton*>(QStringLiteral("dismissButton"))->isHidden();
            f->close();
        });
        // Emitting clicked directly runs the wired slot without mouse events.
        Q_EMIT item(c.section, c.item)->clicked();
        EXPECT_EQ(opened, QLatin1String(c.form)) << c.item;
        EXPECT_EQ(dismiss, c.dismissShown) << c.item;
    }
    bool labShown = false;
    tvx::test::whenShown<tvx::methods::LaboratoryForm>([&](tvx::methods::LaboratoryForm* f) {
        labShown = true;
        f->close();
    });
    Q_EMIT item("LABORATORIUM", " Ogólne")->clicked();
    EXPECT_TRUE(labShown);
    bool catalogueShown = false;
    tvx::test::whenShown<tvx::methods::MethodCatalogForm>([&](tvx::methods::MethodCatalogForm* f) {
        // Counts as shown only if the catalogue's method cursor already holds records from the
        // sample data.
        catalogueShown = f->methods().recordCount() > 0;
        f->close();
    });
    Q_EMIT item("LABORATORIUM", " Metody badawcze")->clicked();
    EXPECT_TRUE(catalogueShown);
    // The equipment register item is only checked to be enabled; its form is not opened.
    EXPECT_TRUE(item("LABORATORIUM", " Wyposażenie badawcze")->isEnabled()) << "the equipment register";
    // Any exception routed to the error handler during the clicks fails the test here, with all
    // messages listed.
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(MethodsWiringTest, TheRegisteredRulesDeleteAMethodsBudgetRowsWithIt)
{
    auto& c = module->connection();
    // A method inserted by raw SQL with every required field, including KrotnoscMiejsc.
    const qint64 method =
        c.exec(QStringLiteral("INSERT INTO METODYBADLAB (Dziedzina, GranicaOznaczalnosci, Wlasna, "
                              "OblNiepRozsz, KrotnoscMiejsc, WynikMiejsc, Akredytowana) "
                              "VALUES ('DM', 0.1, 1, 1, 2, 2, 1)"))
            .lastInsertId()
            .toLongLong();
    // One row in each of the three budget tables, with the standard uncertainty set directly.
    for (const char* table : {"NIEPEWNOSCI_A", "NIEPEWNOSCI_B", "NIEPEWNOSCI_C"})
        c.exec(QStringLiteral(
                   "INSERT INTO %1 (NiepewnoscRoz, WProcentach, Rozklad, NiepewnoscStandartowa, NrMetody) "
                   "VALUES (1, 1, 1, 1, ?)")
                   .arg(QLatin1String(table)),
               {method});
    tvx::data::Table methods(c, QStringLiteral("METODYBADLAB"));
    methods.open();
    ASSERT_TRUE(methods.locate(QStringLiteral("NumerRec"), method));
    // Removal goes through the cursor, so only rules registered through registerModules can delete
    // the budget rows.
    methods.remove();
    for (const char* table : {"NIEPEWNOSCI_A", "NIEPEWNOSCI_B", "NIEPEWNOSCI_C"}) {
        QSqlQuery q = c.exec(
            QStringLiteral("SELECT count(*) FROM %1 WHERE NrMetody = ?").arg(QLatin1String(table)), {method});
        q.next();
        EXPECT_EQ(q.value(0).toInt(), 0) << table;
    }
}

TEST_F(MethodsWiringTest, AFreshDatabaseOffersTheLightingRequirementsTheProgramShips)
{
    // Reads the shipped lighting starter file with the same parser the import uses.
    QFile starter(tvx::methods::starterFile(tvx::methods::ImportList::Lighting));
    ASSERT_TRUE(starter.open(QIODevice::ReadOnly));
    const QList<QVariantMap> shipped =
        tvx::methods::readImportFile(tvx::methods::ImportList::Lighting, starter.readAll());
    ASSERT_FALSE(shipped.isEmpty());
    // Pairs each stored requirement with its group name through the join on NumerTAB.
    QSqlQuery q = module->connection().exec(
        QStringLiteral("SELECT T.Tabela, P.Okreslenie FROM O_OSWIETLENIE_POLE P JOIN O_OSWIETLENIE_TAB T ON "
                       "T.NumerRec = P.NumerTAB"));
    QStringList stored;
    while (q.next())
        stored << q.value(0).toString() + QLatin1Char('|') + q.value(1).toString();
    QStringList expected;
    for (const QVariantMap& row : shipped)
        expected << row.value(QStringLiteral("Tabela")).toString() + QLatin1Char('|') +
                        row.value(QStringLiteral("Okreslenie")).toString();
    // Both lists are sorted so insertion order does not matter, while duplicates must still match
    // in number.
    stored.sort();
    expected.sort();
    EXPECT_EQ(stored, expected);
}
