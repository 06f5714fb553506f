#include "ReportsFixture.h"

#include "platform/system/IniFile.h"
#include "platform/widgets/DbComboBox.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbRadioGroup.h"
#include "reports/ReportAssembly.h"
#include "reports/ReportDomainTabs.h"
#include "reports/ReportSettingsForm.h"
#include "reports/ReportSettingsRules.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <cmath>

using tvx::Interaction;
using tvx::WordMode;
using tvx::reports::ReportSettingsForm;
using tvx::reports::ReportTarget;
using tvx::reports::steppedMargin;

namespace {

TEST(MarginStepTest, ArrowsStepByATenthWithinOneToThreeCentimetres)
{
    const struct {
        double from;
        bool up;
        std::optional<double> to;
    } cases[] = {
        {2.0, true, 2.1},  {2.0, false, 1.9}, {3.0, true, std::nullopt}, {3.2, true, std::nullopt},
        {2.95, true, 3.0}, {1.05, false, std::nullopt}, {1.1, false, std::nullopt}, {1.2, false, 1.1},
        {1.15, false, 1.05}, {0.5, false, std::nullopt}, {0.5, true, 0.6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << (c.up ? " up" : " down"));
        const std::optional<double> got = steppedMargin(c.from, c.up);
        ASSERT_EQ(got.has_value(), c.to.has_value());
        if (got) {
            EXPECT_NEAR(*got, *c.to, 1e-12);
        }
    }
}

TEST(MarginStepTest, TenClicksFromTwoReachExactlyThreeAndTheNextIsRefused)
{
    double cm = 2.0;
    for (int i = 0; i < 10; ++i)
        cm = steppedMargin(cm, true).value();
    EXPECT_EQ(cm, 3.0);
    EXPECT_FALSE(steppedMargin(cm, true));
    EXPECT_TRUE(tvx::reports::marginWithinLimits(cm));
    for (int i = 0; i < 19; ++i)
        cm = steppedMargin(cm, false).value_or(cm);
    EXPECT_NEAR(cm, 1.1, 1e-12);
    EXPECT_FALSE(steppedMargin(cm, false)) << "1,1 is not lowered";
}

class SettingsFormTest : public tvx::test::ReportsFixture {
protected:
    void declare(tvx::db::DatabaseModule& database) override
    {
        ReportsFixture::declare(database);
        tvx::reports::addReportSettingsRules(database.connection());
    }
    void SetUp() override
    {
        ReportsFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        order = sampleOrder();
    }
    std::unique_ptr<ReportSettingsForm> openForm()
    {
        auto form = std::make_unique<ReportSettingsForm>(connection());
        ui.clear();
        return form;
    }
    static void press(ReportSettingsForm& form, const QString& caption)
    {
        for (QPushButton* b : form.findChildren<QPushButton*>())
            if (b->text() == caption) {
                b->click();
                return;
            }
        ADD_FAILURE() << "no button " << caption.toStdString();
    }
    static void arrow(ReportSettingsForm& form, const QString& field, bool up)
    {
        auto* b = form.findChild<QToolButton*>(field + (up ? QStringLiteral("Up") : QStringLiteral("Down")));
        ASSERT_NE(b, nullptr) << field.toStdString();
        b->click();
    }
    QVariant stored(const QString& table, const QString& field, const QString& domain = {})
    {
        return domain.isEmpty()
                   ? value(QStringLiteral("SELECT %1 FROM %2 ORDER BY NumerRec LIMIT 1").arg(field, table))
                   : value(QStringLiteral("SELECT %1 FROM %2 WHERE Dziedzina = ?").arg(field, table), {domain});
    }
    QString assemble(QStringList* fragments = nullptr)
    {
        const QString path = reportPath();
        const auto result = tvx::reports::assembleReport(connection(), ReportTarget::wholeOrder(order), path);
        if (fragments)
            *fragments = result.fragments;
        return readReport(path);
    }
    static int domainIndex(const QString& code)
    {
        const auto& tabs = tvx::reports::reportDomainTabs();
        for (int i = 0; i < tabs.size(); ++i)
            if (tabs[i].code == code)
                return i;
        return -1;
    }

    qint64 order = 0;
};

TEST_P(SettingsFormTest, AMarginOutsideOneToThreeIsRefusedWithItsMessageAndStaysInEdit)
{
    const QString message = QStringLiteral("Margines nie może być mniejszy niż 1,0cm i większy niż 3,0cm.");
    const struct {
        const char* field;
        const char* typed;
        bool accepted;
    } cases[] = {{"MarginesPionowaLewy", "0,9", false}, {"MarginesPionowaPrawy", "3,01", false},
                 {"MarginesPionowaGora", "1", true},    {"MarginesPionowaDol", "3", true},
                 {"MarginesPoziomaLewy", "0,5", false}, {"MarginesPoziomaPrawy", "2,5", true},
                 {"MarginesPoziomaGora", "", false},    {"MarginesPoziomaDol", "12", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        const QString field = QLatin1String(c.field);
        const QVariant before = stored(QStringLiteral("RaportOgolne"), field);
        auto form = openForm();
        errors.clear();
        auto* edit = form->findChild<tvx::widgets::DbEdit*>(field);
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, QLatin1String(c.typed));
        press(*form, QStringLiteral("Zastosuj"));
        if (c.accepted) {
            EXPECT_TRUE(errors.isEmpty()) << errors.join('|').toStdString();
            EXPECT_FALSE(form->general().isEditing());
            EXPECT_DOUBLE_EQ(stored(QStringLiteral("RaportOgolne"), field).toDouble(),
                             QString::fromLatin1(c.typed).replace(',', '.').toDouble());
        } else {
            EXPECT_EQ(errors, QStringList{message});
            EXPECT_TRUE(form->general().isEditing()) << "the record stays in edit mode";
            EXPECT_EQ(stored(QStringLiteral("RaportOgolne"), field), before);
        }
    }
}

TEST_P(SettingsFormTest, ArrowsStopAtTheLimitsSoTheRecordAlwaysPosts)
{
    setSetting(QStringLiteral("RaportOgolne"), QStringLiteral("MarginesPionowaGora"), 2.95);
    setSetting(QStringLiteral("RaportOgolne"), QStringLiteral("MarginesPoziomaDol"), 1.05);
    auto form = openForm();
    for (int i = 0; i < 3; ++i) {
        arrow(*form, QStringLiteral("MarginesPionowaGora"), true);
        arrow(*form, QStringLiteral("MarginesPoziomaDol"), false);
    }
    press(*form, QStringLiteral("Zastosuj"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('|').toStdString();
    EXPECT_DOUBLE_EQ(stored(QStringLiteral("RaportOgolne"), QStringLiteral("MarginesPionowaGora")).toDouble(), 3.0);
    EXPECT_DOUBLE_EQ(stored(QStringLiteral("RaportOgolne"), QStringLiteral("MarginesPoziomaDol")).toDouble(), 1.05);
}

TEST_P(SettingsFormTest, MarginsAndFontChangedInTheFormShowInTheNextReport)
{
    const QString before = assemble();
    ASSERT_TRUE(before.contains(QStringLiteral("\\margl1134"))) << "2 cm delivered";
    auto form = openForm();
    arrow(*form, QStringLiteral("MarginesPionowaLewy"), true);
    arrow(*form, QStringLiteral("MarginesPionowaLewy"), true);   // 2,2 cm
    arrow(*form, QStringLiteral("MarginesPionowaPrawy"), false); // 1,9 cm
    auto* font = form->findChild<tvx::widgets::DbComboBox*>(QStringLiteral("CzcionkaTyp"));
    ASSERT_NE(font, nullptr);
    // The user's choice from the list.
    const int times = font->findText(QStringLiteral("Times New Roman"));
    ASSERT_GE(times, 0);
    font->setCurrentIndex(times);
    Q_EMIT font->activated(times);
    press(*form, QStringLiteral("Zastosuj"));
    ASSERT_TRUE(errors.isEmpty()) << errors.join('|').toStdString();

    const QString text = assemble();
    EXPECT_TRUE(text.contains(QStringLiteral("\\margl1247\\margr1077\\margt1134\\margb1134")));
    EXPECT_EQ(text.count(QStringLiteral("\\marglsxn1247")), text.count(QStringLiteral("\\sectd")));
    EXPECT_TRUE(text.contains(QStringLiteral("Times New Roman;")));
    EXPECT_FALSE(text.contains(QStringLiteral("Arial")));
}

TEST_P(SettingsFormTest, ALayoutChosenOnADomainTabShowsInTheNextReportWithItsOrientation)
{
    QStringList fragmentsBefore;
    const QString before = assemble(&fragmentsBefore);
    ASSERT_FALSE(fragmentsBefore.filter(QStringLiteral("HALASTAB")).isEmpty());
    auto form = openForm();
    form->tabs()->setCurrentIndex(6);
    form->domainTabs()->setCurrentIndex(domainIndex(QStringLiteral("HS")));
    tvx::widgets::DbRadioGroup* layout = form->layoutGroup(domainIndex(QStringLiteral("HS")));
    ASSERT_NE(layout, nullptr);
    layout->button(2)->click(); // "Ciągła"
    press(*form, QStringLiteral("Zastosuj"));
    ASSERT_TRUE(errors.isEmpty()) << errors.join('|').toStdString();
    EXPECT_EQ(stored(QStringLiteral("RaportMetody"), QStringLiteral("Dane1A"), QStringLiteral("HS")).toString(),
              QStringLiteral("3"));
    EXPECT_EQ(stored(QStringLiteral("RaportMetody"), QStringLiteral("StrPionowa"), QStringLiteral("HS")).toInt(), 0);

    QStringList fragments;
    const QString text = assemble(&fragments);
    EXPECT_TRUE(fragments.filter(QStringLiteral("HALASTAB")).isEmpty());
    EXPECT_FALSE(fragments.filter(QStringLiteral("HalasTabela3")).isEmpty());
    EXPECT_GT(text.count(QStringLiteral("\\lndscpsxn")), before.count(QStringLiteral("\\lndscpsxn")))
        << "the noise tables are on landscape pages";
}

TEST_P(SettingsFormTest, LeavingADomainTabPostsItsRecordUnderItsOwnCode)
{
    auto form = openForm();
    form->tabs()->setCurrentIndex(6);
    const int cs = domainIndex(QStringLiteral("CS"));
    form->domainTabs()->setCurrentIndex(cs);
    form->layoutGroup(cs)->button(1)->click(); // "Ciągła"
    form->domainTabs()->setCurrentIndex(domainIndex(QStringLiteral("PW")));
    EXPECT_FALSE(form->methods().isEditing());
    EXPECT_EQ(stored(QStringLiteral("RaportMetody"), QStringLiteral("Dane1A"), QStringLiteral("CS")).toString(),
              QStringLiteral("3"));
    EXPECT_EQ(form->methods().field(QStringLiteral("Dziedzina")).asString(), QStringLiteral("PW"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM RaportMetody WHERE Dziedzina = 'PW'")).toInt(), 1);
}

TEST_P(SettingsFormTest, LayoutChoicesSetTheOrientationAndColdMicroclimateStaysLandscape)
{
    const struct {
        const char* domain;
        QList<int> clicks; ///< buttons of "Tabela z wynikami:" in order
        bool portrait;
    } cases[] = {{"MZ", {1, 0}, false}, {"MG", {1, 0}, true}, {"HS", {1, 2}, false},
                 {"HW", {2, 1}, true},  {"DO", {0, 1}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.domain);
        auto form = openForm();
        const int index = domainIndex(QLatin1String(c.domain));
        form->domainTabs()->setCurrentIndex(index);
        for (int button : c.clicks)
            form->layoutGroup(index)->button(button)->click();
        EXPECT_EQ(form->methods().field(QStringLiteral("StrPionowa")).asBool(), c.portrait);
        press(*form, QStringLiteral("Zastosuj"));
        EXPECT_EQ(stored(QStringLiteral("RaportMetody"), QStringLiteral("StrPionowa"), QLatin1String(c.domain))
                      .toBool(),
                  c.portrait);
    }
}

TEST_P(SettingsFormTest, TheLettersModeChosenInTheFormShowsInTheNextReport)
{
    const QString client = QStringLiteral("Zakład Łódź");
    order = makeOrder(client, QStringLiteral("7/2026"));
    addLine(order, QStringLiteral("HS"));
    EXPECT_TRUE(assemble().contains(client));

    const struct {
        WordMode mode;
        const char* phrase; ///< typed when the edit is enabled
        const char* expected;
    } cases[] = {{WordMode::Newer, "", "Zak{\\f16 \\'b3}ad {\\f16 \\'a3}{\\f16 \\'f3}d{\\f16 \\'9f}"},
                 {WordMode::Advanced, "{\\f2", "Zak{\\f2 \\'b3}ad {\\f2 \\'a3}{\\f2 \\'f3}d{\\f2 \\'9f}"},
                 {WordMode::Word7OrOlder, "", "Zakład Łódź"}};
    const QString radios[] = {QStringLiteral("Word dla Windows 95 wersja 7.0 lub niższa."),
                              QStringLiteral("Word wersje wyższe."), QStringLiteral("Zaawansowane.")};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mode));
        auto form = openForm();
        const int index = c.mode == WordMode::Word7OrOlder ? 0 : c.mode == WordMode::Newer ? 1 : 2;
        QRadioButton* chosen = nullptr;
        for (QRadioButton* r : form->findChildren<QRadioButton*>())
            if (r->text() == radios[index])
                chosen = r;
        ASSERT_NE(chosen, nullptr);
        chosen->click();
        EXPECT_EQ(form->phraseEdit()->isEnabled(), c.mode == WordMode::Advanced);
        if (c.mode == WordMode::Advanced)
            form->phraseEdit()->setText(QLatin1String(c.phrase));
        press(*form, QStringLiteral("Zamknij"));
        EXPECT_EQ(tvx::settings().wordMode, c.mode);
        tvx::IniFile ini;
        ASSERT_TRUE(ini.load(tvx::paths::iniFile()));
        EXPECT_EQ(ini.value(QStringLiteral("WORDFONT"), QStringLiteral("Word")), QString::number(int(c.mode)));
        EXPECT_TRUE(assemble().contains(QString::fromUtf8(c.expected)));
    }
}

TEST_P(SettingsFormTest, ClosingWithNoDropsTheTableChangesButSavesDirectoryAndWordSettings)
{
    auto form = openForm();
    arrow(*form, QStringLiteral("MarginesPionowaLewy"), true);
    form->directoryEdit()->setText(home.file(QStringLiteral("Raporty")));
    form->chooseWordMode(WordMode::Newer);
    ui.answerKomunikat(Interaction::No);
    press(*form, QStringLiteral("Zamknij"));
    ASSERT_EQ(ui.shown().size(), 1);
    EXPECT_TRUE(ui.shown().first().text.startsWith(QStringLiteral("W ustawieniach wprowadzono zmiany.")));
    EXPECT_DOUBLE_EQ(stored(QStringLiteral("RaportOgolne"), QStringLiteral("MarginesPionowaLewy")).toDouble(), 2.0);
    EXPECT_EQ(tvx::settings().reportDirectory, home.file(QStringLiteral("Raporty")));
    EXPECT_EQ(tvx::settings().wordMode, WordMode::Newer);
    EXPECT_EQ(tvx::settings().phrase, QStringLiteral("{\\f16"));

    auto again = openForm();
    arrow(*again, QStringLiteral("MarginesPionowaLewy"), true);
    ui.answerKomunikat(Interaction::Cancel);
    press(*again, QStringLiteral("Zamknij"));
    EXPECT_TRUE(again->general().isEditing()) << "\"Anuluj\" keeps the form with its change";
    press(*again, QStringLiteral("Cofnij"));
    EXPECT_FALSE(again->general().isEditing());
}

TEST_P(SettingsFormTest, ADomainRecordThatCannotBePostedKeepsTheUserOnItsTab)
{
    connection().guards().add(QStringLiteral("RaportMetody"), [](tvx::data::Table&) {
        throw std::runtime_error("zapis odrzucony");
    });
    auto form = openForm();
    const int cd = domainIndex(QStringLiteral("CD"));
    form->layoutGroup(cd)->button(1)->click();
    form->domainTabs()->setCurrentIndex(domainIndex(QStringLiteral("HS")));
    EXPECT_EQ(form->domainTabs()->currentIndex(), cd);
    EXPECT_TRUE(form->methods().isEditing());
    EXPECT_EQ(form->methods().field(QStringLiteral("Dziedzina")).asString(), QStringLiteral("CD"));
    ASSERT_FALSE(ui.shown().isEmpty());
    EXPECT_EQ(ui.shown().last().text, QStringLiteral("Wystąpił błąd zapisu do tabeli wypełnij wymagane pola."));
    EXPECT_EQ(stored(QStringLiteral("RaportMetody"), QStringLiteral("Dane1A"), QStringLiteral("CD")).toString(),
              QStringLiteral("1"));
}

// "Pokaż" shows the real tables of the chosen layout, filled from the
// domain's sample positions and computed, not placeholder figures; the
// database keeps nothing of them. A domain without layouts shows nothing.
TEST_P(SettingsFormTest, ShowOpensTheRealTableOfTheChosenLayoutFilledFromTheSamplePositions)
{
    const tvx::measure::DomainDescriptor* weekly = tvx::measure::builtDomains().find(QStringLiteral("HW"));
    ASSERT_NE(weekly, nullptr);
    const QString position =
        weekly->samplePositions().first().position.value(QStringLiteral("Stanowisko")).toString();
    const QStringList tables{QStringLiteral("KLIENT"), QStringLiteral("ZLECENIE"),
                             QStringLiteral("ZAKRESZLECENIA"), QStringLiteral("HALWIKZLEC"),
                             QStringLiteral("HALWIKWYNIKI")};
    QStringList before;
    for (const QString& t : tables)
        before << value(QStringLiteral("SELECT count(*) FROM %1").arg(t)).toString();

    auto form = openForm();
    const int hw = domainIndex(QStringLiteral("HW"));
    form->domainTabs()->setCurrentIndex(hw);
    form->layoutGroup(hw)->button(1)->click(); // "Szczegółowa"
    QPushButton* show = nullptr;
    for (QPushButton* b : form->domainTabs()->widget(hw)->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Pokaż"))
            show = b;
    ASSERT_NE(show, nullptr);
    show->click();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(ui.shown().size(), 1);
    EXPECT_EQ(ui.shown().first().kind, tvx::ScriptedInteraction::Shown::Kind::Shell);
    const QString path = ui.shown().first().text;
    EXPECT_TRUE(path.endsWith(QStringLiteral(".rtf"))) << path.toStdString();
    const QString example = readReport(path);
    EXPECT_TRUE(example.contains(position)) << position.toStdString();
    EXPECT_TRUE(
        example.contains(QStringLiteral("Pomiary L{\\sub A,max"))); // the detailed layout's own column
    EXPECT_FALSE(example.contains(QStringLiteral("00,0")));
    EXPECT_FALSE(QRegularExpression(QStringLiteral("<[A-Z][A-Z0-9]+>")).match(example).hasMatch());
    QStringList after;
    for (const QString& t : tables)
        after << value(QStringLiteral("SELECT count(*) FROM %1").arg(t)).toString();
    EXPECT_EQ(after, before) << "the example's rows are left in the database";

    EXPECT_EQ(form->layoutGroup(domainIndex(QStringLiteral("OS"))), nullptr);
    ui.clear();
    form->domainTabs()->setCurrentIndex(domainIndex(QStringLiteral("OS")));
    form->showLayoutExample();
    EXPECT_TRUE(ui.shown().isEmpty());
}

TEST_P(SettingsFormTest, ApplySavesTheReportDirectoryAndUndoRestoresIt)
{
    tvx::settings().reportDirectory = home.file(QStringLiteral("Stare"));
    auto form = openForm();
    EXPECT_EQ(form->directoryEdit()->text(), home.file(QStringLiteral("Stare")));
    ui.answerPath(home.file(QStringLiteral("Nowe")) + QLatin1Char('/'));
    form->browseDirectory();
    EXPECT_EQ(form->directoryEdit()->text(), home.file(QStringLiteral("Nowe")));
    press(*form, QStringLiteral("Zastosuj"));
    EXPECT_EQ(tvx::settings().reportDirectory, home.file(QStringLiteral("Nowe")));
    tvx::IniFile ini;
    ASSERT_TRUE(ini.load(tvx::paths::iniFile()));
    EXPECT_EQ(ini.value(QStringLiteral("RAPORT"), QStringLiteral("Katalog")), home.file(QStringLiteral("Nowe")));

    form->directoryEdit()->setText(QStringLiteral("/inny"));
    press(*form, QStringLiteral("Cofnij"));
    EXPECT_EQ(form->directoryEdit()->text(), home.file(QStringLiteral("Nowe")));
}

TEST_P(SettingsFormTest, AMissingDomainRecordIsDeliveredOnceWhenTheFormOpens)
{
    exec(QStringLiteral("DELETE FROM RaportMetody WHERE Dziedzina = 'PW'"));
    for (int i = 0; i < 2; ++i) {
        auto form = openForm();
        form->domainTabs()->setCurrentIndex(domainIndex(QStringLiteral("PW")));
        EXPECT_EQ(form->methods().field(QStringLiteral("Dziedzina")).asString(), QStringLiteral("PW"));
        EXPECT_FALSE(form->methods().field(QStringLiteral("OpisMetodyText")).asString().isEmpty());
        press(*form, QStringLiteral("Zamknij"));
    }
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM RaportMetody WHERE Dziedzina = 'PW'")).toInt(), 1);
}

TEST_P(SettingsFormTest, TheRememberedLettersModeIsShownAndEachChoiceSetsThePhraseEdit)
{
    tvx::settings().wordMode = WordMode::Advanced;
    tvx::settings().phrase = QStringLiteral("{\\f2");
    auto form = openForm();
    EXPECT_EQ(form->chosenWordMode(), WordMode::Advanced);
    EXPECT_TRUE(form->phraseEdit()->isEnabled());
    EXPECT_EQ(form->phraseEdit()->text(), QStringLiteral("{\\f2"));
    const struct {
        WordMode mode;
        const char* phrase;
        bool enabled;
    } cases[] = {{WordMode::Newer, "{\\f16", false}, {WordMode::Word7OrOlder, "", false},
                 {WordMode::Advanced, "", true}};
    for (const auto& c : cases) {
        form->chooseWordMode(c.mode);
        EXPECT_EQ(form->chosenWordMode(), c.mode);
        EXPECT_EQ(form->phraseEdit()->text(), QLatin1String(c.phrase));
        EXPECT_EQ(form->phraseEdit()->isEnabled(), c.enabled);
    }
}

TEST_P(SettingsFormTest, AStepStartsFromTheMarginStillBeingTyped)
{
    auto form = openForm();
    auto* edit = form->findChild<tvx::widgets::DbEdit*>(QStringLiteral("MarginesPionowaGora"));
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QStringLiteral("2,5"));
    arrow(*form, QStringLiteral("MarginesPionowaGora"), true);
    EXPECT_NEAR(form->general().field(QStringLiteral("MarginesPionowaGora")).asFloat(), 2.6, 1e-9);
}

TEST_P(SettingsFormTest, ASortOrderChosenOnAChemicalTabReappliesTheOrientationOfItsLayout)
{
    auto form = openForm();
    const int cd = domainIndex(QStringLiteral("CD"));
    form->layoutGroup(cd)->button(1)->click(); // "Ciągła": landscape
    auto* sorts = form->domainTabs()->widget(cd)->findChild<tvx::widgets::DbRadioGroup*>(QStringLiteral("Dane1L"));
    ASSERT_NE(sorts, nullptr);
    for (int button : {1, 0}) { // the order stored ("Po czynnikach"), then the other one
        form->methods().field(QStringLiteral("StrPionowa")).setValue(true);
        sorts->button(button)->click();
        EXPECT_FALSE(form->methods().field(QStringLiteral("StrPionowa")).asBool()) << button;
        EXPECT_EQ(form->methods().field(QStringLiteral("Dane1L")).asBool(), button == 0);
    }
    EXPECT_EQ(form->domainTabs()->widget(domainIndex(QStringLiteral("HS")))
                  ->findChild<tvx::widgets::DbRadioGroup*>(QStringLiteral("Dane1L")),
              nullptr);
}

INSTANTIATE_TEST_SUITE_P(Engines, SettingsFormTest, tvx::test::kBothEngines, tvx::test::engineName);

} // namespace
