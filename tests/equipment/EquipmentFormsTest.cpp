#include "EquipmentFixture.h"

#include "app/MainWindow.h"
#include "app/ModuleWiring.h"
#include "app/NavigationColumn.h"
#include "app/Startup.h"
#include "db/ErrorReporter.h"
#include "equipment/ControlRecordEditor.h"
#include "equipment/ControlRules.h"
#include "equipment/ControlTab.h"
#include "equipment/EquipmentEditor.h"
#include "equipment/EquipmentRegisterForm.h"
#include "equipment/EquipmentSearchDialog.h"
#include "equipment/LabelSettingsForm.h"
#include "equipment/ScheduleForm.h"
#include "equipment/WorkLogForm.h"
#include "platform/data/Query.h"
#include "platform/data/Table.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbRadioGroup.h"
#include "platform/widgets/DialogDriver.h"
#include "platform/widgets/RecordSearchDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

using namespace tvx::equipment;
using tvx::test::whenShown;

class EquipmentFormsTest : public tvx::test::EquipmentFixture {
protected:
    QString kontrolujData()
    {
        QSqlQuery q = select(QStringLiteral("SELECT KontrolujWPBData FROM USTAWIENIA"));
        return q.next() ? q.value(0).toString() : QStringLiteral("<none>");
    }
};

TEST_F(EquipmentFormsTest, AnItemAddedInTheEditorIsSavedWithItsChoices)
{
    EquipmentRegisterForm form(*module);
    const int before = form.equipment().recordCount();
    whenShown<EquipmentEditor>([](EquipmentEditor* editor) {
        QTest::keyClicks(editor->edit(QStringLiteral("Nazwa")), QStringLiteral("Termoanemometr"));
        QTest::keyClicks(editor->edit(QStringLiteral("NrEwidencyjny")), QStringLiteral("LAB/099"));
        editor->group(QStringLiteral("Wzorzec"))->button(1)->click();
        editor->group(QStringLiteral("WloczonyDoEksp"))->button(0)->click();
        editor->group(QStringLiteral("Sprawny"))->button(0)->click();
        editor->group(QStringLiteral("Wzorcowanie"))->button(1)->click();
        editor->close(); // the record question
    });
    ui.answerKomunikat(tvx::Interaction::First); // "Tak": save
    form.addItem();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(form.equipment().recordCount(), before + 1);
    QSqlQuery q = select(QStringLiteral("SELECT Wzorzec, Sprawny, Wzorcowanie FROM WYPOSAZENIE WHERE NrEwidencyjny = 'LAB/099'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
    EXPECT_EQ(q.value(1).toInt(), 1);
    EXPECT_EQ(q.value(2).toInt(), 0);
}

TEST_F(EquipmentFormsTest, TheEditorsChoicesShowWhatTheItemHoldsBeforeAndAfterAClick)
{
    Item item{QStringLiteral("Miernik"), QStringLiteral("LAB/077")};
    item.standard = true;
    item.serviceable = 0;
    item.calibrated = true;
    item.calibrationMonths = 12;
    const qint64 key = makeItem(item);
    EquipmentRegisterForm form(*module);
    ASSERT_TRUE(form.equipment().locate(QStringLiteral("NumerRec"), key));
    // What the item holds: 1 checks the first button ("Tak", "Sprawny", "Wzorzec"), 0 the second, null none.
    std::vector<std::pair<QString, int>> shown;
    whenShown<EquipmentEditor>([&shown](EquipmentEditor* editor) {
        for (const char* field : {"Sprawny", "Wzorcowanie", "SprawdzenieOkr", "Konserwacja",
                                  "SprawdzenieBiez", "WloczonyDoEksp", "Wzorzec"})
            shown.emplace_back(QLatin1String(field), editor->group(QLatin1String(field))->itemIndex());
        // A click shows the new choice at once.
        editor->group(QStringLiteral("Sprawny"))->button(0)->click();
        shown.emplace_back(QStringLiteral("Sprawny after a click"),
                           editor->group(QStringLiteral("Sprawny"))->itemIndex());
        editor->group(QStringLiteral("SprawdzenieBiez"))->button(1)->click();
        shown.emplace_back(QStringLiteral("SprawdzenieBiez after a click"),
                           editor->group(QStringLiteral("SprawdzenieBiez"))->itemIndex());
        editor->close();
    });
    ui.answerKomunikat(tvx::Interaction::First); // save
    form.editItem();
    const std::vector<std::pair<QString, int>> expected{{QStringLiteral("Sprawny"), 1},
                                                        {QStringLiteral("Wzorcowanie"), 0},
                                                        {QStringLiteral("SprawdzenieOkr"), 1},
                                                        {QStringLiteral("Konserwacja"), 1},
                                                        {QStringLiteral("SprawdzenieBiez"), -1},
                                                        {QStringLiteral("WloczonyDoEksp"), 0},
                                                        {QStringLiteral("Wzorzec"), 0},
                                                        {QStringLiteral("Sprawny after a click"), 0},
                                                        {QStringLiteral("SprawdzenieBiez after a click"), 1}};
    EXPECT_EQ(shown, expected);
    QSqlQuery q =
        select(QStringLiteral("SELECT Sprawny, SprawdzenieBiez FROM WYPOSAZENIE WHERE NumerRec = ?"), {key});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toInt(), 0);
}

TEST_F(EquipmentFormsTest, TheDetailPanelShowsAFlagNeverSetAsNo)
{
    Item item{QStringLiteral("Pompa"), QStringLiteral("LAB/078")};
    const qint64 key = makeItem(item);
    connection().exec(
        QStringLiteral("UPDATE WYPOSAZENIE SET Konserwacja = NULL, Wzorcowanie = 1 WHERE NumerRec = ?"),
        {key});
    EquipmentRegisterForm form(*module);
    form.equipment().refresh();
    ASSERT_TRUE(form.equipment().locate(QStringLiteral("NumerRec"), key));
    auto shown = [&form](const char* field) {
        return form.findChild<tvx::widgets::DbEdit*>(QLatin1String(field))->text();
    };
    EXPECT_EQ(shown("Konserwacja"), QStringLiteral("Nie"));
    EXPECT_EQ(shown("Wzorcowanie"), QStringLiteral("Tak"));
}

TEST_F(EquipmentFormsTest, ACalibrationAddedOnItsTabGetsItsNextDate)
{
    EquipmentRegisterForm form(*module);
    ASSERT_TRUE(form.equipment().locate(QStringLiteral("NrEwidencyjny"), QStringLiteral("LAB/003"))); // 24 months
    ControlTab* tab = form.controlTab(0);
    const int before = tab->controls().recordCount();
    whenShown<ControlRecordEditor>([&tab](ControlRecordEditor* editor) {
        tvx::data::Table& t = tab->controls();
        t.field(QStringLiteral("NrSwiadectwa")).setValue(QStringLiteral("OUM/F-1/2027"));
        t.field(QStringLiteral("DataWzorcow")).setValue(QDate(2027, 1, 30));
        t.field(QStringLiteral("Sprawny")).setValue(true);
        editor->done(0);
    });
    ui.answerKomunikat(tvx::Interaction::Closed);
    tab->addRecord();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(tab->controls().recordCount(), before + 1);
    tab->controls().last(); // oldest first
    EXPECT_EQ(tab->controls().field(QStringLiteral("DataNextW")).asDate(), QDate(2029, 1, 30));
}

TEST_F(EquipmentFormsTest, AControlRefusedForAMissingIntervalLeavesNothingBehind)
{
    const qint64 item = makeItem({.name = QStringLiteral("Bez częstości"), .inventory = QStringLiteral("LAB/100"),
                                  .maintained = true});
    EquipmentRegisterForm form(*module);
    ASSERT_TRUE(form.equipment().locate(QStringLiteral("NumerRec"), item));
    ControlTab* tab = form.controlTab(2);
    whenShown<ControlRecordEditor>([&tab](ControlRecordEditor* editor) {
        tvx::data::Table& t = tab->controls();
        t.field(QStringLiteral("DataKonserwacji")).setValue(QDate(2026, 5, 5));
        t.field(QStringLiteral("Sprawny")).setValue(true);
        editor->done(0);
    });
    ui.answerKomunikat(tvx::Interaction::Closed); // the question's close box: the record stays for the post
    EXPECT_FALSE(tvx::widgets::guarded([&] { tab->addRecord(); }));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("należy określić częstość konserwacji")));
    EXPECT_FALSE(tab->controls().isEditing());
    EXPECT_EQ(tab->controls().recordCount(), 0);
}

TEST_F(EquipmentFormsTest, DeletingAnUnusedItemTakesItsControls)
{
    const qint64 item = makeItem({.name = QStringLiteral("Stary"), .inventory = QStringLiteral("LAB/101")});
    calibration(item, QDate(2024, 1, 1), QDate(2025, 1, 1));
    maintenance(item, QDate(2024, 1, 1), QDate(2025, 1, 1));
    EquipmentRegisterForm form(*module);
    ASSERT_TRUE(form.equipment().locate(QStringLiteral("NumerRec"), item));
    ui.answerKomunikat(tvx::Interaction::First);
    form.deleteItem();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    QSqlQuery q = select(QStringLiteral("SELECT (SELECT COUNT(*) FROM WZORCOWANIA WHERE NumerWyp = ?) + "
                                        "(SELECT COUNT(*) FROM KONSERWACJA WHERE NumerWyp = ?)"),
                         {item, item});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
}

TEST_F(EquipmentFormsTest, TheSearchStepsThroughTheHitsInKeyOrderAndSaysWhenItIsDone)
{
    EquipmentRegisterForm form(*module);
    EquipmentSearchDialog search(connection(), form.equipment());
    search.choiceButton(3)->click(); // by label
    search.textEdit()->setText(QStringLiteral("wpb-00"));
    QStringList seen;
    search.find();
    seen << form.equipment().field(QStringLiteral("Etykieta")).asString();
    const int hits = search.search().hits().recordCount();
    ASSERT_GE(hits, 6); // the sample equipment
    for (int i = 1; i < hits; ++i) {
        search.find();
        seen << form.equipment().field(QStringLiteral("Etykieta")).asString();
    }
    EXPECT_EQ(seen.first(), QStringLiteral("WPB-001"));
    EXPECT_EQ(seen.mid(0, 6), (QStringList{QStringLiteral("WPB-001"), QStringLiteral("WPB-002"), QStringLiteral("WPB-003"),
                                           QStringLiteral("WPB-004"), QStringLiteral("WPB-005"), QStringLiteral("WPB-006")}));
    EXPECT_TRUE(ui.texts().isEmpty());
    search.find(); // the move past the last hit keeps it
    search.find();
    EXPECT_EQ(ui.texts().value(0), QStringLiteral("Zakończono przeszukiwanie."));
    search.textEdit()->setText(QStringLiteral("brak"));
    search.find();
    EXPECT_EQ(ui.texts().value(1), QStringLiteral("Nie znaleziono rekordu zawierającego: brak"));
}

TEST_F(EquipmentFormsTest, TheReminderNotesTheSearchOnlyWhenItIsAccepted)
{
    const QString before = kontrolujData();
    ui.answerKomunikat(tvx::Interaction::No);
    offerControlReminder(connection(), QDate(2026, 12, 13), nullptr);
    EXPECT_EQ(kontrolujData(), before);

    int due = -1;
    whenShown<ScheduleForm>([&due](ScheduleForm* schedule) {
        due = schedule->query().recordCount();
        schedule->close();
    });
    ui.answerKomunikat(tvx::Interaction::First);
    offerControlReminder(connection(), QDate::currentDate(), nullptr);
    EXPECT_EQ(kontrolujData().left(10), QDate::currentDate().toString(Qt::ISODate));
    // The sample pump's maintenance falls due within the look-ahead of the settings.
    EXPECT_EQ(due, 1);
}

TEST_F(EquipmentFormsTest, LabelSettingsStepWithinTheirLimitsAndShowTheTabsTheCountsAsk)
{
    LabelSettingsForm form(connection());
    tvx::data::Table& t = form.settings();
    ASSERT_FALSE(t.isEmpty());
    t.edit();
    t.field(QStringLiteral("EtWierszy")).setValue(3);
    t.field(QStringLiteral("EtSzerokosc")).setValue(18.0);
    t.field(QStringLiteral("EtW1K1Szerokosc")).setValue(1.5);
    form.step(QStringLiteral("EtWierszy"), 1);      // refused at 3
    form.step(QStringLiteral("EtSzerokosc"), 0.1);  // refused at 18
    form.step(QStringLiteral("EtW1K1Szerokosc"), -1); // refused below 2
    EXPECT_EQ(t.field(QStringLiteral("EtWierszy")).asInteger(), 3);
    EXPECT_DOUBLE_EQ(t.field(QStringLiteral("EtSzerokosc")).asFloat(), 18.0);
    EXPECT_DOUBLE_EQ(t.field(QStringLiteral("EtW1K1Szerokosc")).asFloat(), 1.5);
    form.step(QStringLiteral("EtWierszy"), -1);
    form.step(QStringLiteral("EtWierszy"), -1);
    form.step(QStringLiteral("EtWierszy"), -1); // refused at 1
    EXPECT_EQ(t.field(QStringLiteral("EtWierszy")).asInteger(), 1);
    EXPECT_TRUE(form.rowTabs()->isTabVisible(0));
    EXPECT_FALSE(form.rowTabs()->isTabVisible(1));
    EXPECT_FALSE(form.rowTabs()->isTabVisible(2));

    t.field(QStringLiteral("EtSzerokosc")).setValue(25.0);
    EXPECT_THROW(t.post(), std::exception);
    EXPECT_TRUE(t.isEditing());
    t.cancel();
}

TEST_F(EquipmentFormsTest, ALabelSizeOutOfRangeIsRefusedWithItsRangeMessageAlone)
{
    // The messages as the program shows them, through its error reporter.
    tvx::widgets::setErrorHandler([this](const std::exception& e) { tvx::db::reportError(e, ui); });
    LabelSettingsForm form(connection());
    auto* width = form.findChild<tvx::widgets::DbEdit*>(QStringLiteral("EtSzerokosc"));
    ASSERT_NE(width, nullptr);
    width->selectAll();
    QTest::keyClicks(width, QStringLiteral("25"));
    form.findChild<QPushButton*>(QStringLiteral("applyButton"))->click();
    EXPECT_EQ(ui.texts(),
              QStringList{QStringLiteral(
                  "Szerokość i wysokość etykiety powinna mieścić się w przedziale od 1,00cm do 19,00 cm")});
    EXPECT_TRUE(form.settings().isEditing()) << "the value stays for correction";
    EXPECT_EQ(width->text(), QStringLiteral("25"));
    form.settings().cancel();
}

TEST_F(EquipmentFormsTest, TheWorkLogRefusesADateItCannotReadAndKeepsItsRegister)
{
    WorkLogForm form(*module);
    ASSERT_TRUE(form.equipment().locate(QStringLiteral("NrEwidencyjny"), QStringLiteral("LAB/001")));
    form.showLog();
    const int shown = form.query().recordCount();
    EXPECT_GT(shown, 0); // the sample noise line used the meter
    form.fromEdit()->setText(QStringLiteral("31.02.2026"));
    EXPECT_FALSE(tvx::widgets::guarded([&] { form.applyFilter(); }));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Wprowadź datę do pola \"od\"")));
    EXPECT_TRUE(form.query().isOpen());
    EXPECT_EQ(form.query().recordCount(), shown);
    form.fromEdit()->setText(QStringLiteral("01.01.2100"));
    form.applyFilter();
    EXPECT_EQ(form.query().recordCount(), 0);
    // Another item empties the register until it is asked for again.
    form.equipment().next();
    EXPECT_FALSE(form.query().isOpen());
}

TEST_F(EquipmentFormsTest, TheMainWindowOpensTheRegisterTheListsAndTheLabelSettings)
{
    tvx::app::StartupChecks checks;
    checks.askPassword = [] { return QString(); };
    tvx::app::MainWindow window(*module, checks);
    tvx::app::wireForms(window, *module);
    const struct {
        const char* section;
        const char* item;
        const char* form;
    } cases[] = {{"LABORATORIUM", " Wyposażenie badawcze", "TForm14"},
                 {"REJESTRY", " Wyposażenia", "TForm118"},
                 {"REJESTRY", " Pracy wyposażenia  ", "TForm126"},
                 {"REJESTRY", " Harmonogram kontroli WPB", "TForm120"},
                 {"USTAWIENIA", " Etykieta WPB", "TForm130"}};
    for (const auto& c : cases) {
        QString opened;
        whenShown<QDialog>([&opened](QDialog* d) {
            opened = d->objectName();
            d->close();
        });
        Q_EMIT window.navigation()->item(QString::fromUtf8(c.section), QString::fromUtf8(c.item))->clicked();
        EXPECT_EQ(opened, QString::fromLatin1(c.form)) << c.item;
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

} // namespace
