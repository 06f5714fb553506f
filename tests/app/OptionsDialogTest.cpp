#include "AppFixture.h"

#include "app/PasswordChange.h"
#include "app/OptionsDialog.h"
#include "platform/system/IniFile.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using tvx::Interaction;
using tvx::app::OptionsDialog;
using OptionsTest = tvx::test::AppFixture;

namespace {
QString iniValue(const QString& section, const QString& key)
{
    tvx::IniFile ini;
    ini.load(tvx::paths::iniFile());
    return ini.value(section, key, QStringLiteral("<brak>"));
}
} // namespace

TEST(PasswordChange, RulesOfTheCheck)
{
    using tvx::app::PasswordCheck;
    using tvx::app::checkPasswordChange;
    EXPECT_EQ(checkPasswordChange("", "", "nowe", "nowe"), PasswordCheck::Passed);
    EXPECT_EQ(checkPasswordChange("Abc", "abc", "x", "x"), PasswordCheck::WrongCurrent);
    EXPECT_EQ(checkPasswordChange("Abc", "Abc", "x", "y"), PasswordCheck::RepeatMismatch);
    EXPECT_EQ(checkPasswordChange("Abc", "Abc", "", ""), PasswordCheck::Passed); // removes the password
}

TEST_F(OptionsTest, IntervalArrowsNeverGoBelowOne)
{
    OptionsDialog options(*module);
    auto& record = options.settingsRecord();
    options.stepInterval(QStringLiteral("ArchiwizujCo"), +1);
    EXPECT_EQ(record.field(QStringLiteral("ArchiwizujCo")).asInteger(), 31);
    record.field(QStringLiteral("ArchiwizujCo")).setValue(1);
    options.stepInterval(QStringLiteral("ArchiwizujCo"), -1);
    EXPECT_EQ(record.field(QStringLiteral("ArchiwizujCo")).asInteger(), 1);
    record.field(QStringLiteral("ArchiwizujCo")).setValue(2);
    options.stepInterval(QStringLiteral("ArchiwizujCo"), -1);
    EXPECT_EQ(record.field(QStringLiteral("ArchiwizujCo")).asInteger(), 1);
}

TEST_F(OptionsTest, CloseAsksAboutChangedRecordAndCancelStaysOpen)
{
    OptionsDialog options(*module);
    options.show();
    options.stepInterval(QStringLiteral("KontrolujWPBCo"), +1);
    ui.answerKomunikat(Interaction::Cancel);
    options.saveAndClose();
    EXPECT_TRUE(options.isVisible());
    EXPECT_TRUE(ui.texts().value(0).startsWith(QStringLiteral("W ustawieniach opcji wprowadzono zmiany.\r")));
    EXPECT_EQ(count(QStringLiteral("USTAWIENIA"), QStringLiteral("KontrolujWPBCo = 8")), 0);

    ui.answerKomunikat(Interaction::First);
    options.saveAndClose();
    EXPECT_FALSE(options.isVisible());
    EXPECT_EQ(count(QStringLiteral("USTAWIENIA"), QStringLiteral("KontrolujWPBCo = 8")), 1);
    EXPECT_EQ(iniValue(QStringLiteral("BAZA"), QStringLiteral("Sieciowa")), QStringLiteral("0"));
}

TEST_F(OptionsTest, PasswordTabChecksAndStoresTheNewPassword)
{
    tvx::settings().password = QStringLiteral("stare");
    OptionsDialog options(*module);
    options.show();
    options.currentPassword()->setText(QStringLiteral("STARE"));
    options.newPassword()->setText(QStringLiteral("nowe"));
    options.repeatedPassword()->setText(QStringLiteral("nowe"));
    options.saveAndClose();
    EXPECT_TRUE(options.isVisible());
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Aktualne hasło jest niewłaściwe."));
    EXPECT_TRUE(options.currentPassword()->text().isEmpty());
    EXPECT_TRUE(options.newPassword()->text().isEmpty());

    options.currentPassword()->setText(QStringLiteral("stare"));
    options.newPassword()->setText(QStringLiteral("nowe"));
    options.repeatedPassword()->setText(QStringLiteral("inne"));
    EXPECT_FALSE(options.checkPassword(true));
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Nowe hasło i hasło powtórzone są różne. Wprowadź ponownie nowe hasło."));
    EXPECT_EQ(options.currentPassword()->text(), QStringLiteral("stare"));

    // The correct current password and an empty new one remove the password.
    options.newPassword()->clear();
    options.repeatedPassword()->clear();
    options.saveAndClose();
    EXPECT_FALSE(options.isVisible());
    EXPECT_EQ(tvx::settings().password, QString());
    EXPECT_EQ(iniValue(QStringLiteral("USTAWIENIA"), QStringLiteral("OpenP")), QString());
}

TEST_F(OptionsTest, FailedNetworkTestSwitchesToLocal)
{
    OptionsDialog options(*module);
    options.chooseNetwork(true);
    EXPECT_TRUE(options.directoryEdit()->isEnabled());
    options.directoryEdit()->setText(QStringLiteral("/nie/ma/serwera"));
    options.testConnection();
    EXPECT_TRUE(options.localRadio()->isChecked());
    EXPECT_FALSE(options.directoryEdit()->isEnabled());
    EXPECT_FALSE(tvx::settings().network);
    EXPECT_EQ(QDir(options.directoryEdit()->text()), QDir(tvx::paths::dataDir()));
    // The record is usable again after the reconnect.
    options.stepInterval(QStringLiteral("ArchiwizujCo"), +1);
    EXPECT_EQ(options.settingsRecord().field(QStringLiteral("ArchiwizujCo")).asInteger(), 31);
}

TEST_F(OptionsTest, ChosenFolderLosesItsTrailingSeparator)
{
    OptionsDialog options(*module);
    options.chooseNetwork(true);
    ui.answerPath(QStringLiteral("/mnt/tervenix/"));
    options.browseDatabaseDirectory();
    EXPECT_EQ(options.directoryEdit()->text(), QStringLiteral("/mnt/tervenix"));
    ui.answerPath(QStringLiteral("Z:\\"));
    options.browseArchiveDirectory();
    EXPECT_EQ(options.settingsRecord().field(QStringLiteral("ArchiwizujKatalog")).asString(), QStringLiteral("Z:"));
}

TEST_F(OptionsTest, AliasFlagDisablesTheLocationChoice)
{
    tvx::settings().useAlias = true;
    OptionsDialog options(*module);
    EXPECT_FALSE(options.localRadio()->isEnabled());
    EXPECT_FALSE(options.directoryEdit()->isEnabled());
}

TEST_F(OptionsTest, TypedIntervalsStayAtOneOrMore)
{
    struct Case {
        const char* field;
        const char* typed;
        int saved;
    };
    const Case cases[] = {
        {"ArchiwizujCo", "0", 1},        // zero
        {"KontrolujWPBCo", "-5", 5},     // the minus sign is not taken
        {"KontrolujWPBNaOkres", "", 1},  // emptied
    };
    OptionsDialog options(*module);
    options.show();
    for (const Case& c : cases) {
        auto* edit = options.findChild<QLineEdit*>(QLatin1String(c.field));
        ASSERT_NE(edit, nullptr) << c.field;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, QLatin1String(c.typed));
    }
    ui.answerKomunikat(Interaction::First);
    options.saveAndClose();
    EXPECT_FALSE(options.isVisible());
    for (const Case& c : cases)
        EXPECT_EQ(count(QStringLiteral("USTAWIENIA"), QLatin1String(c.field) + QStringLiteral(" = ?"), {c.saved}), 1)
            << c.field;
}
