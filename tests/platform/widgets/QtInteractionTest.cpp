#include "DialogDriver.h"

#include "platform/widgets/QtInteraction.h"
#include "platform/widgets/CalendarPicker.h"
#include "platform/widgets/TKomunikat.h"

#include "platform/system/HelpTopics.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

using tvx::Interaction;
using tvx::test::clickChild;
using tvx::test::whenShown;
using tvx::widgets::QtInteraction;
using tvx::widgets::CalendarPicker;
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

TEST(QtInteractionTest, AQuestionNamingYesAndNoShowsExactlyThoseButtons)
{
    QtInteraction ui;
    for (const char* pressed : {"yesButton", "noButton"}) {
        whenShown<QMessageBox>([pressed](QMessageBox* box) {
            QStringList captions;
            for (QAbstractButton* b : box->buttons())
                captions << b->text();
            captions.sort();
            EXPECT_EQ(captions, (QStringList{QStringLiteral("No"), QStringLiteral("Yes")}));
            EXPECT_EQ(box->icon(), QMessageBox::Warning);
            clickChild<QPushButton>(box, pressed);
        });
        EXPECT_EQ(ui.warnYesNo(QStringLiteral("Wciśnij „Yes\" jeśli tak, „No\" jeśli nie.")),
                  QLatin1String(pressed) == QLatin1String("yesButton"));
    }
}

TEST(QtInteractionTest, TheFileDialogShowsDatesAsTheProgramDoes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("rejestr.rtf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\\rtf1}");
    file.close();
    const QDateTime changed(QDate(2025, 12, 14), QTime(9, 5));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(changed, QFileDevice::FileModificationTime));
    file.close();

    QtInteraction ui;
    QString shown;
    whenShown<QFileDialog>([&shown](QFileDialog* dialog) {
        auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(view, nullptr);
        // The folder is read in the background; its one file appears soon.
        for (int wait = 0; wait < 200 && shown.isEmpty(); ++wait) {
            QTest::qWait(10);
            const QAbstractItemModel* m = view->model();
            const QModelIndex folder = view->rootIndex();
            for (int r = 0; r < m->rowCount(folder); ++r)
                if (m->index(r, 0, folder).data().toString() == QLatin1String("rejestr.rtf"))
                    shown = m->index(r, 3, folder).data().toString();
        }
        dialog->reject();
    });
    EXPECT_TRUE(ui.pickOpenFile(QStringLiteral("Otwórz"), dir.path(), QStringLiteral("Dokumenty RTF (*.rtf)"))
                    .isEmpty());
    EXPECT_EQ(shown, QStringLiteral("14.12.2025 09:05"));
}

TEST(QtInteractionTest, PomocExplainsTheMessageAndReturnsToIt)
{
    QtInteraction ui;
    int errorBoxShown = 0;
    QStringList helpTexts;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (box->objectName() == QLatin1String("helpTopic")) {
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Pomoc"));
            helpTexts << box->text();
            clickChild<QPushButton>(box, "okButton");
            return;
        }
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Błąd"));
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->text(), QStringLiteral("Niewłaściwy format danych.\nDruga linia."));
        // First "Pomoc", then, back at the message, "OK".
        clickChild<QPushButton>(box, ++errorBoxShown == 1 ? "helpButton" : "okButton");
    });
    user.start(20);
    ui.message(QStringLiteral("Niewłaściwy format danych.\rDruga linia."), Interaction::BoxKind::Error,
               tvx::help::DataFormat);
    user.stop();
    EXPECT_EQ(errorBoxShown, 2);
    ASSERT_EQ(helpTexts.size(), 1);
    EXPECT_TRUE(helpTexts[0].contains(QStringLiteral("liczby z przecinkiem dziesiętnym"))) << helpTexts[0].toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(QtInteractionTest, EveryHelpTopicOfTheErrorMessagesIsExplained)
{
    for (int topic : {tvx::help::DataFormat, tvx::help::RequiredFields, tvx::help::ReadOnlyData})
        EXPECT_GT(tvx::help::topicText(topic).size(), 40) << topic;
    // An unknown topic gets no "Pomoc" button that would do nothing.
    QtInteraction ui;
    whenShown<QMessageBox>([](QMessageBox* box) {
        EXPECT_EQ(box->findChild<QPushButton*>(QStringLiteral("helpButton")), nullptr);
        clickChild<QPushButton>(box, "okButton");
    });
    ui.message(QStringLiteral("Błąd."), Interaction::BoxKind::Error, 7);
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
    whenShown<CalendarPicker>([](CalendarPicker* f) { clickChild<QPushButton>(f, "enterButton"); });
    QDate chosen;
    EXPECT_TRUE(ui.pickDate(QDate(2022, 7, 14), chosen));
    EXPECT_EQ(chosen, QDate(2022, 7, 14));
}

} // namespace
