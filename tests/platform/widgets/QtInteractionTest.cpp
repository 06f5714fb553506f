#include "DialogDriver.h"

#include "platform/widgets/QtInteraction.h"
#include "platform/widgets/TForm181.h"
#include "platform/widgets/TKomunikat.h"

#include <QMessageBox>
#include <QPushButton>

using tvx::Interaction;
using tvx::test::clickChild;
using tvx::test::whenShown;
using tvx::widgets::QtInteraction;
using tvx::widgets::TForm181;
using tvx::widgets::TKomunikat;

namespace {

TEST(QtInteractionTest, KomunikatIsTheThreeButtonDialog)
{
    QtInteraction ui;
    whenShown<TKomunikat>([](TKomunikat* d) {
        EXPECT_EQ(d->findChild<QPushButton*>(QStringLiteral("firstButton"))->text(), QStringLiteral("O.K."));
        EXPECT_EQ(d->findChild<QPushButton*>(QStringLiteral("noButton")), nullptr);
        clickChild<QPushButton>(d, "firstButton");
    });
    EXPECT_EQ(ui.komunikat(QStringLiteral("Zapisano."), Interaction::FirstOnly, QStringLiteral("O.K.")),
              Interaction::First);
}

TEST(QtInteractionTest, MessageWithHelpContextHasPomocWhichOnlyCloses)
{
    QtInteraction ui;
    whenShown<QMessageBox>([](QMessageBox* box) {
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Błąd"));
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->text(), QStringLiteral("Wystąpił błąd.\nDruga linia."));
        auto* help = box->findChild<QPushButton*>(QStringLiteral("helpButton"));
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->text(), QStringLiteral("Pomoc"));
        help->click();
    });
    ui.message(QStringLiteral("Wystąpił błąd.\rDruga linia."), Interaction::BoxKind::Error, 7);
    // Reaching this line means "Pomoc" closed the box.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(QtInteractionTest, MessageWithoutHelpContextHasOnlyOk)
{
    QtInteraction ui;
    whenShown<QMessageBox>([](QMessageBox* box) {
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Informacja"));
        EXPECT_EQ(box->findChild<QPushButton*>(QStringLiteral("helpButton")), nullptr);
        clickChild<QPushButton>(box, "okButton");
    });
    ui.message(QStringLiteral("Gotowe."), Interaction::BoxKind::Information, 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(QtInteractionTest, PickDateIsTheCalendarOnTheStartDate)
{
    QtInteraction ui;
    whenShown<TForm181>([](TForm181* f) { clickChild<QPushButton>(f, "enterButton"); });
    QDate chosen;
    EXPECT_TRUE(ui.pickDate(QDate(2022, 7, 14), chosen));
    EXPECT_EQ(chosen, QDate(2022, 7, 14));
}

} // namespace
