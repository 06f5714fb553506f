#include "WidgetFixture.h"

#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbNavigator.h"

#include <QTest>
#include <QToolButton>

using tvx::Interaction;
using tvx::data::DataSet;
using tvx::data::Table;
using tvx::widgets::DbEdit;
using tvx::widgets::DbNavigator;

namespace {

const QString kQuestion = QStringLiteral("Czy na pewno chcesz usunąć bieżący rekord ?");

class DbNavigatorTest : public tvx::test::WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        table = std::make_unique<Table>(conn, QStringLiteral("MASTER"));
        table->open();
        addMaster(*table, QStringLiteral("Huta"));
        addMaster(*table, QStringLiteral("Kopalnia"));
        table->first();
    }
    std::unique_ptr<Table> table;
};

TEST_F(DbNavigatorTest, DeleteAsksAndDeletesOnlyOnTak)
{
    DbNavigator nav(table.get(), DbNavigator::allButtons());
    nav.setDeleteQuestion(kQuestion);

    ui.answerKomunikat(Interaction::No);
    nav.button(DbNavigator::Delete)->click();
    EXPECT_EQ(countRows(QStringLiteral("MASTER")), 2);
    EXPECT_EQ(lastQuestion().text, kQuestion);
    EXPECT_EQ(lastQuestion().mode, int(Interaction::FirstAndNo));
    EXPECT_EQ(lastQuestion().caption, QStringLiteral("Tak"));

    ui.answerKomunikat(Interaction::First);
    nav.button(DbNavigator::Delete)->click();
    EXPECT_EQ(countRows(QStringLiteral("MASTER")), 1);
    EXPECT_EQ(countRows(QStringLiteral("MASTER"), QStringLiteral("Nazwa = 'Huta'")), 0);
}

TEST_F(DbNavigatorTest, ButtonsFollowTheCursorAndTheState)
{
    DbNavigator nav(table.get(), DbNavigator::allButtons());
    auto enabled = [&nav](DbNavigator::Button b) { return nav.button(b)->isEnabled(); };
    EXPECT_FALSE(enabled(DbNavigator::First));
    EXPECT_FALSE(enabled(DbNavigator::Prior));
    EXPECT_TRUE(enabled(DbNavigator::Next));
    EXPECT_TRUE(enabled(DbNavigator::Edit));
    EXPECT_FALSE(enabled(DbNavigator::Post));

    nav.button(DbNavigator::Last)->click();
    EXPECT_EQ(table->recNo(), 2);
    EXPECT_TRUE(enabled(DbNavigator::Prior));
    EXPECT_FALSE(enabled(DbNavigator::Next));

    nav.button(DbNavigator::Edit)->click();
    EXPECT_EQ(table->state(), DataSet::State::Edit);
    EXPECT_TRUE(enabled(DbNavigator::Post));
    EXPECT_TRUE(enabled(DbNavigator::Cancel));
    EXPECT_FALSE(enabled(DbNavigator::Edit));
}

TEST_F(DbNavigatorTest, ShowsTheChosenButtonsWithTheProgramsHints)
{
    DbNavigator nav(table.get(), DbNavigator::Post | DbNavigator::Cancel);
    nav.show();
    EXPECT_TRUE(nav.button(DbNavigator::Post)->isVisible());
    EXPECT_FALSE(nav.button(DbNavigator::First)->isVisible());
    EXPECT_EQ(nav.button(DbNavigator::Post)->toolTip(),
              QStringLiteral("Zatwierdź zmiany w bieżącym rekrdzie"));
    EXPECT_EQ(nav.button(DbNavigator::Cancel)->toolTip(),
              QStringLiteral("Cofnij zmiany w bieżącym rekordzie"));
    EXPECT_EQ(nav.button(DbNavigator::Insert)->toolTip(), QStringLiteral("Wstaw rekord powyżej "));
    nav.setInsertHint(DbNavigator::addHint());
    EXPECT_EQ(nav.button(DbNavigator::Insert)->toolTip(), QStringLiteral("Dodaj rekord "));
}

TEST_F(DbNavigatorTest, PostWithTextThatIsNoNumberIsReportedAndKeepsEditing)
{
    DbEdit edit(table.get(), QStringLiteral("Kwota"));
    DbNavigator nav(table.get(), DbNavigator::allButtons());
    edit.end(false);
    QTest::keyClicks(&edit, QStringLiteral("abc"));
    ASSERT_EQ(table->state(), DataSet::State::Edit);

    nav.button(DbNavigator::Post)->click();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(QStringLiteral("nie jest poprawną liczbą")))
        << errors.first().toStdString();
    EXPECT_EQ(table->state(), DataSet::State::Edit);
    EXPECT_EQ(edit.text(), QStringLiteral("abc"));
}

} // namespace
