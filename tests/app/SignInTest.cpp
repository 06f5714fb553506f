#include "AppFixture.h"

#include "app/MainWindow.h"
#include "app/SignInDialog.h"
#include "db/StaffAccounts.h"
#include "platform/data/ChangeContext.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using tvx::app::MainWindow;
using tvx::app::SignInAnswer;
using tvx::app::StartupChecks;

namespace {

class SignInTest : public tvx::test::AppFixture {
protected:
    qint64 addPerson(const QString& name)
    {
        return module->connection()
            .insert(QStringLiteral("INSERT INTO PERSONEL (ImieNazwisko, Stanowisko) VALUES (?, 'Technik')"), {name})
            .toLongLong();
    }

    /// The person the change log names beside a change made now.
    QString personOfNextChange()
    {
        auto& c = module->connection();
        c.exec(QStringLiteral("UPDATE ZLECENIE SET Uwagi = 'Sprawdzenie' WHERE NumerRec = (SELECT min(NumerRec) FROM "
                              "ZLECENIE)"));
        QSqlQuery q = c.exec(QStringLiteral("SELECT Osoba, Komputer FROM HISTORIAZMIAN ORDER BY NumerRec DESC"));
        return q.next() ? q.value(0).toString() + QLatin1Char('|') + q.value(1).toString() : QString();
    }
};

TEST_F(SignInTest, WithoutAccountsTheSharedAccountOfThisComputerWorks)
{
    StartupChecks checks;
    checks.askPassword = [] { return QString(); };
    checks.signIn = [](const QList<tvx::db::StaffAccount>&) -> std::optional<SignInAnswer> {
        ADD_FAILURE() << "no account, no sign-in";
        return std::nullopt;
    };
    MainWindow w(*module, checks);
    EXPECT_FALSE(w.passwordRefused());
    const QString computer = tvx::data::computerName();
    EXPECT_EQ(w.personLabel()->text(), QStringLiteral("Pracuje: wspólne konto (%1)").arg(computer));
    EXPECT_EQ(personOfNextChange(), QStringLiteral("wspólne konto|") + computer);
}

TEST_F(SignInTest, APersonWithAPasswordSignsInAndTheirChangesCarryTheirName)
{
    const qint64 anna = addPerson(QStringLiteral("Anna Nowak"));
    addPerson(QStringLiteral("Bez Hasła"));
    const qint64 jan = addPerson(QStringLiteral("Jan Kowalski"));
    tvx::db::setStaffPassword(module->connection(), anna, QStringLiteral("anna-1"));
    tvx::db::setStaffPassword(module->connection(), jan, QStringLiteral("jan-1"));
    // The password is kept only as its hash.
    EXPECT_EQ(count(QStringLiteral("KONTA"), QStringLiteral("Haslo LIKE '%anna-1%'")), 0);

    QList<QStringList> offered;
    QList<SignInAnswer> typed{{1, QStringLiteral("anna-1")}, {1, QStringLiteral("jan-1")}};
    StartupChecks checks;
    checks.askPassword = [] {
        ADD_FAILURE() << "the program password is not asked when people sign in";
        return QString();
    };
    checks.signIn = [&](const QList<tvx::db::StaffAccount>& accounts) -> std::optional<SignInAnswer> {
        QStringList names;
        for (const auto& a : accounts)
            names << a.name;
        offered << names;
        return typed.takeFirst();
    };
    MainWindow w(*module, checks);
    EXPECT_FALSE(w.passwordRefused());
    ASSERT_EQ(offered.size(), 2) << "a wrong password is asked again";
    EXPECT_EQ(offered[0], (QStringList{QStringLiteral("Anna Nowak"), QStringLiteral("Jan Kowalski")}));
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Niewłaściwe hasło.")));
    EXPECT_EQ(w.personLabel()->text(), QStringLiteral("Pracuje: Jan Kowalski"));
    EXPECT_EQ(personOfNextChange(), QStringLiteral("Jan Kowalski|") + tvx::data::computerName());
}

TEST_F(SignInTest, ThreeWrongPasswordsOrCancellingEndTheProgram)
{
    tvx::db::setStaffPassword(module->connection(), addPerson(QStringLiteral("Anna Nowak")), QStringLiteral("dobre"));
    int asked = 0;
    StartupChecks wrong;
    wrong.signIn = [&](const QList<tvx::db::StaffAccount>&) -> std::optional<SignInAnswer> {
        ++asked;
        return SignInAnswer{0, QStringLiteral("złe")};
    };
    MainWindow refused(*module, wrong);
    EXPECT_TRUE(refused.passwordRefused());
    EXPECT_EQ(asked, MainWindow::kSignInAttempts);
    ui.clear();
    refused.show();
    EXPECT_FALSE(refused.isVisible());
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Niewłaściwe hasło. Nastąpi zamknięcie programu.")});

    StartupChecks cancelled;
    cancelled.signIn = [](const QList<tvx::db::StaffAccount>&) { return std::optional<SignInAnswer>(); };
    ui.clear();
    MainWindow ended(*module, cancelled);
    EXPECT_TRUE(ended.passwordRefused());
    ended.show();
    EXPECT_FALSE(ended.isVisible());
    EXPECT_TRUE(ui.texts().isEmpty()) << "the person chose to end: " << ui.texts().join('|').toStdString();
    // Nobody signed in: the changes stay the shared account's.
    EXPECT_TRUE(personOfNextChange().startsWith(QStringLiteral("wspólne konto|")));
}

TEST_F(SignInTest, TheSignInDialogTakesThePersonChosenAndThePasswordTyped)
{
    const QList<tvx::db::StaffAccount> accounts{{1, QStringLiteral("Anna Nowak")}, {2, QStringLiteral("Jan Kowalski")}};
    std::optional<SignInAnswer> answer;
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<tvx::app::SignInDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Logowanie."));
        EXPECT_LE(dialog->width(), 1366);
        dialog->person()->setCurrentIndex(1);
        QTest::keyClicks(dialog->password(), QStringLiteral("tajne"));
        EXPECT_EQ(dialog->password()->echoMode(), QLineEdit::Password);
        dialog->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    answer = tvx::app::SignInDialog::ask(accounts);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->account, 1);
    EXPECT_EQ(answer->password, QStringLiteral("tajne"));

    QTimer::singleShot(0, [] {
        QApplication::activeModalWidget()->findChild<QPushButton*>(QStringLiteral("cancel"))->click();
    });
    EXPECT_FALSE(tvx::app::SignInDialog::ask(accounts).has_value());
}

} // namespace
