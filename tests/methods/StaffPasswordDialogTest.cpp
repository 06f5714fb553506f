#include "MethodsFixture.h"

#include "db/StaffAccounts.h"
#include "methods/ReferenceListForm.h"
#include "methods/StaffPasswordDialog.h"
#include "platform/data/Table.h"

#include <QLineEdit>
#include <QPushButton>

using tvx::methods::StaffPasswordDialog;

namespace {

class StaffPasswordDialogTest : public tvx::test::MethodsFixture {
protected:
    void type(StaffPasswordDialog& d, const QString& current, const QString& fresh, const QString& again)
    {
        for (QLineEdit* e : {d.current(), d.newPassword(), d.repeated()})
            e->clear();
        // As typed (QTest::keyClicks knows no Polish letters).
        d.current()->insert(current);
        d.newPassword()->insert(fresh);
        d.repeated()->insert(again);
        ui.clear();
        d.findChild<QPushButton*>(QStringLiteral("save"))->click();
    }
};

TEST_F(StaffPasswordDialogTest, APasswordIsGivenChangedOnlyWithTheCurrentOneAndTakenAway)
{
    const qint64 anna = insert(QStringLiteral("INSERT INTO PERSONEL (ImieNazwisko, Stanowisko) VALUES ('Anna Nowak', 'Technik')"), {});
    {
        StaffPasswordDialog d(connection(), anna, QStringLiteral("Anna Nowak"));
        EXPECT_TRUE(d.current()->isHidden()) << "no current password to ask for";
        EXPECT_EQ(d.newPassword()->echoMode(), QLineEdit::Password);
        type(d, {}, QStringLiteral("pierwsze"), QStringLiteral("pierwsze!"));
        EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Nowe hasło i hasło powtórzone są różne. Wprowadź ponownie nowe hasło.")});
        EXPECT_FALSE(tvx::db::hasPassword(connection(), anna));
        type(d, {}, QStringLiteral("pierwsze"), QStringLiteral("pierwsze"));
        EXPECT_TRUE(tvx::db::checkStaffPassword(connection(), anna, QStringLiteral("pierwsze")));
    }
    StaffPasswordDialog d(connection(), anna, QStringLiteral("Anna Nowak"));
    EXPECT_FALSE(d.current()->isHidden());
    type(d, QStringLiteral("złe"), QStringLiteral("drugie"), QStringLiteral("drugie"));
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Aktualne hasło jest niewłaściwe.")});
    EXPECT_TRUE(tvx::db::checkStaffPassword(connection(), anna, QStringLiteral("pierwsze")));
    type(d, QStringLiteral("pierwsze"), QStringLiteral("drugie"), QStringLiteral("drugie"));
    EXPECT_FALSE(tvx::db::checkStaffPassword(connection(), anna, QStringLiteral("pierwsze")));
    EXPECT_TRUE(tvx::db::checkStaffPassword(connection(), anna, QStringLiteral("drugie")));
    type(d, QStringLiteral("drugie"), {}, {});
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Hasło osoby zostało usunięte.")});
    EXPECT_TRUE(tvx::db::staffAccounts(connection()).isEmpty());

    // The staff list offers it for the current person.
    tvx::methods::ReferenceListForm staff(tvx::methods::referenceListDef(tvx::methods::ReferenceList::Staff), connection(),
                                          tvx::methods::ListMode::Maintenance);
    auto* button = staff.findChild<QPushButton*>(QStringLiteral("passwordButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Hasło osoby..."));
}

} // namespace
