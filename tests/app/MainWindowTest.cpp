#include "AppFixture.h"
#include "support/RuntimeDir.h"

#include "app/GridPanel.h"
#include "app/MainWindowLayout.h"
#include "app/Startup.h"
#include "platform/system/SingleInstanceGuard.h"
#include "app/NavigationColumn.h"
#include "app/MainWindow.h"
#include "app/MethodHelpDialog.h"
#include "app/ExitDialog.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/Style.h"

#include <QLabel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QSplitter>
#include <QToolButton>

#include <functional>

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

using tvx::Interaction;
using tvx::app::GridPanel;
using tvx::app::StartupChecks;
using tvx::app::MainWindow;

namespace {

class MainWindowTest : public tvx::test::AppFixture {
protected:
    std::unique_ptr<MainWindow> makeWindow(StartupChecks checks = {})
    {
        if (!checks.askPassword)
            checks.askPassword = [this] {
                ++passwordPrompts;
                return QString();
            };
        auto w = std::make_unique<MainWindow>(*module, checks);
        ui.clear(); // the first-start greeting is not what these tests look at
        return w;
    }
    static void click(GridPanel* panel, const QString& hint)
    {
        QToolButton* b = panel->button(hint);
        ASSERT_NE(b, nullptr) << hint.toStdString();
        ASSERT_TRUE(b->isEnabled()) << hint.toStdString();
        b->click();
    }
    int passwordPrompts = 0;
};

} // namespace

TEST_F(MainWindowTest, SectionsStartCollapsedAndOpenOneAtATime)
{
    auto w = makeWindow();
    auto* nav = w->navigation();
    EXPECT_EQ(nav->expandedSection(), QString());
    nav->header(QStringLiteral("BAZA DANYCH"))->clicked();
    nav->header(QStringLiteral("REJESTRY"))->clicked();
    EXPECT_EQ(nav->expandedSection(), QStringLiteral("REJESTRY"));
    EXPECT_EQ(nav->panelHeight(QStringLiteral("REJESTRY")), 5 * 26 + 2);
    EXPECT_EQ(nav->panelHeight(QStringLiteral("BAZA DANYCH")), 0);
    EXPECT_TRUE(nav->header(QStringLiteral("REJESTRY"))->isHighlighted());
    EXPECT_FALSE(nav->header(QStringLiteral("BAZA DANYCH"))->isHighlighted());
    nav->header(QStringLiteral("REJESTRY"))->clicked(); // a second click keeps it open
    EXPECT_EQ(nav->expandedSection(), QStringLiteral("REJESTRY"));
}

TEST_F(MainWindowTest, ItemsWithoutTheirFormAreDisabledAndWiredOnesWork)
{
    auto w = makeWindow();
    auto* nav = w->navigation();
    EXPECT_FALSE(nav->item(QStringLiteral("REJESTRY"), QStringLiteral(" Zleceń"))->isEnabled());
    EXPECT_TRUE(nav->item(QStringLiteral("USTAWIENIA"), QStringLiteral(" Ogólne"))->isEnabled());
    // A help document that is not there is named, not opened.
    const QString guide = QDir(tvx::paths::helpDir()).filePath(QStringLiteral("Tervenix.pdf"));
    QFile::remove(guide);
    nav->item(QStringLiteral("POMOC"), QStringLiteral(" Do programu"))->clicked();
    ASSERT_EQ(ui.texts().size(), 1);
    EXPECT_TRUE(ui.texts()[0].startsWith(QStringLiteral("Nie znaleziono dokumentu:"))) << ui.texts()[0].toStdString();
    EXPECT_TRUE(ui.texts()[0].contains(QStringLiteral("Tervenix.pdf")));

    ui.clear();
    ASSERT_TRUE(QDir().mkpath(tvx::paths::helpDir()));
    QFile file(guide);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    nav->item(QStringLiteral("POMOC"), QStringLiteral(" Do programu"))->clicked();
    ASSERT_EQ(ui.shown().size(), 1);
    EXPECT_EQ(ui.shown()[0].kind, tvx::ScriptedInteraction::Shown::Kind::Shell);
    EXPECT_EQ(ui.shown()[0].text, guide);
}

TEST_F(MainWindowTest, GridButtonsMoveTheLinkedGrids)
{
    auto w = makeWindow();
    auto& clients = module->clients();
    EXPECT_EQ(clients.recNo(), clients.recordCount()); // the start shows the last client
    click(w->clientsPanel(), QStringLiteral("Pierwszy klient"));
    EXPECT_EQ(clients.recNo(), 1);
    EXPECT_EQ(w->clientsPanel()->grid()->currentIndex().row(), 0);
    const qint64 first = clients.field(QStringLiteral("NumerRec")).asInt64();
    EXPECT_EQ(w->ordersPanel()->grid()->model()->rowCount(),
              count(QStringLiteral("ZLECENIE"), QStringLiteral("NrKlienta = ?"), {first}));
    EXPECT_TRUE(w->clientsPanel()->captionText().endsWith(clients.field(QStringLiteral("NazwaSkrocona")).asString()));
    click(w->clientsPanel(), QStringLiteral("Następny klient"));
    EXPECT_EQ(clients.recNo(), 2);
    // Choosing a row in the grid moves the cursor as well.
    w->clientsPanel()->grid()->setCurrentIndex(w->clientsPanel()->grid()->model()->index(0, 1));
    EXPECT_EQ(clients.recNo(), 1);
}

TEST_F(MainWindowTest, RowsWithOddRecordNumbersAreShaded)
{
    auto w = makeWindow();
    auto* model = w->clientsPanel()->grid()->model();
    ASSERT_GE(model->rowCount(), 2);
    EXPECT_EQ(model->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(208, 211, 238));
    EXPECT_FALSE(model->index(1, 0).data(Qt::BackgroundRole).isValid());
}

TEST_F(MainWindowTest, DeletingAClientAsksAndOnlyYesDeletes)
{
    auto w = makeWindow();
    const int clients = count(QStringLiteral("KLIENT"));
    const qint64 current = module->clients().field(QStringLiteral("NumerRec")).asInt64();
    ui.answerKomunikat(Interaction::No);
    click(w->clientsPanel(), QStringLiteral("Usuń bieżącego klienta"));
    EXPECT_EQ(count(QStringLiteral("KLIENT")), clients);
    ASSERT_EQ(ui.texts().size(), 1);
    EXPECT_EQ(ui.texts()[0], QStringLiteral("Czy na pewno chcesz usunąć klienta i wszystkie związane z nim dane jak zlecenia i wyniki badań."));
    EXPECT_EQ(ui.shown()[0].mode, int(Interaction::FirstAndNo));

    ui.answerKomunikat(Interaction::First);
    click(w->clientsPanel(), QStringLiteral("Usuń bieżącego klienta"));
    EXPECT_EQ(count(QStringLiteral("KLIENT")), clients - 1);
    EXPECT_EQ(count(QStringLiteral("ZLECENIE"), QStringLiteral("NrKlienta = ?"), {current}), 0);
    EXPECT_EQ(w->clientsPanel()->grid()->model()->rowCount(), clients - 1);
}

TEST_F(MainWindowTest, AddingAClientWhileOneIsBeingEditedOnlyShowsTheGuard)
{
    auto w = makeWindow();
    int formsShown = 0;
    w->setClientForm([&](QWidget*) { ++formsShown; });
    module->clients().edit();
    module->clients().field(QStringLiteral("NIP")).setValue(QStringLiteral("1234567890"));
    click(w->clientsPanel(), QStringLiteral("Dodaj nowego klienta"));
    EXPECT_EQ(formsShown, 0);
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Zatwierdź wprowadzone zmiany a następnie dodaj nowy rekord.")});
    EXPECT_EQ(ui.shown()[0].mode, int(Interaction::FirstOnly));
    EXPECT_EQ(ui.shown()[0].caption, QStringLiteral("O.K."));
}

TEST_F(MainWindowTest, NewClientFromTheFormIsPostedWhenTheFormCloses)
{
    auto w = makeWindow();
    const int clients = count(QStringLiteral("KLIENT"));
    w->setClientForm([&](QWidget*) {
        module->clients().field(QStringLiteral("NazwaSkrocona")).setValue(QStringLiteral("Nowa Huta"));
        module->clients().field(QStringLiteral("Adres")).setValue(QStringLiteral("Kraków"));
    });
    click(w->clientsPanel(), QStringLiteral("Dodaj nowego klienta"));
    EXPECT_EQ(count(QStringLiteral("KLIENT")), clients + 1);
    EXPECT_FALSE(module->clients().isEditing());
    EXPECT_EQ(module->clients().field(QStringLiteral("NazwaSkrocona")).asString(), QStringLiteral("Nowa Huta"));
}

TEST_F(MainWindowTest, WrongPasswordClosesTheWindowAfterTheSettingsStep)
{
    tvx::settings().password = QStringLiteral("Abc");
    StartupChecks checks;
    checks.askPassword = [] { return QStringLiteral("abc"); }; // letter case counts
    auto w = std::make_unique<MainWindow>(*module, checks);
    w->show();
    EXPECT_TRUE(w->passwordRefused());
    EXPECT_EQ(count(QStringLiteral("USTAWIENIA"), QStringLiteral("FirstOpen = 0")), 1);
    QApplication::processEvents();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Niewłaściwe hasło. Nastąpi zamknięcie programu."));
}

TEST_F(MainWindowTest, NoPasswordNoPromptAndRightPasswordOpens)
{
    auto w = makeWindow();
    EXPECT_EQ(passwordPrompts, 0);
    tvx::settings().password = QStringLiteral("tajne");
    StartupChecks checks;
    checks.askPassword = [] { return QStringLiteral("tajne"); };
    auto second = std::make_unique<MainWindow>(*module, checks);
    EXPECT_FALSE(second->passwordRefused());
}

TEST_F(MainWindowTest, ExitDialogEndsOnlyOnYes)
{
    auto w = makeWindow();
    w->show();
    for (const char* button : {"no", "yes"}) {
        QTimer::singleShot(0, [button] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<tvx::app::ExitDialog*>(top))
                    d->findChild<QPushButton*>(QString::fromLatin1(button))->click();
        });
        w->askExit();
        EXPECT_EQ(w->isVisible(), QByteArray(button) == "no") << button;
    }
}

TEST_F(MainWindowTest, MethodHelpChooserListsPdfFilesAndOpensTheChosenOne)
{
    const QString folder = tvx::paths::pomocDir();
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const char* name : {"Hałas.pdf", "Pyły.pdf", "notatka.txt"}) {
        QFile f(QDir(folder).filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    tvx::app::MethodHelpDialog chooser(folder);
    QStringList names = chooser.fileNames();
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Hałas.pdf"), QStringLiteral("Pyły.pdf")}));
    chooser.grid()->setCurrentCell(1, 0);
    chooser.openSelected();
    ASSERT_EQ(ui.shown().size(), 1);
    EXPECT_EQ(ui.shown()[0].text, QDir(folder).filePath(chooser.fileNames()[1]));
}

TEST_F(MainWindowTest, FailedPostAfterTheFormClosesReopensItOnTheSameRecord)
{
    auto w = makeWindow();
    const int clients = count(QStringLiteral("KLIENT"));
    int shown = 0;
    w->setClientForm([&](QWidget*) {
        // First the user closes the form with the short name still empty;
        // the second time the form is back, the user completes the record.
        if (++shown == 2) {
            module->clients().field(QStringLiteral("NazwaSkrocona")).setValue(QStringLiteral("Huta Łaziska"));
            module->clients().field(QStringLiteral("Adres")).setValue(QStringLiteral("Łaziska Górne"));
        }
    });
    click(w->clientsPanel(), QStringLiteral("Dodaj nowego klienta"));
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(errors.size(), 1);
    EXPECT_FALSE(module->clients().isEditing());
    EXPECT_EQ(count(QStringLiteral("KLIENT")), clients + 1);
    // The add and edit buttons work again.
    click(w->clientsPanel(), QStringLiteral("Edytuj bieżącego klienta"));
    EXPECT_EQ(shown, 3);
}

TEST_F(MainWindowTest, CancellingTheReopenedFormLeavesNoNewClient)
{
    auto w = makeWindow();
    const int clients = count(QStringLiteral("KLIENT"));
    int shown = 0;
    w->setClientForm([&](QWidget*) {
        if (++shown == 2)
            module->clients().cancel(); // "Nie" in the form's close question
    });
    click(w->clientsPanel(), QStringLiteral("Dodaj nowego klienta"));
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(count(QStringLiteral("KLIENT")), clients);
    EXPECT_FALSE(module->clients().isEditing());
}

TEST(Startup, ASecondCopyIsRefusedWithItsMessage)
{
    tvx::test::TempHome home;
    tvx::test::RuntimeDir session;
    tvx::SingleInstanceGuard first;
    ASSERT_TRUE(first.acquired());
    tvx::ScriptedInteraction ui;
    EXPECT_EQ(tvx::app::runTervenix(*qApp, &ui), 1);
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Aplikacja jest aktywna. Nie można otworzyć drugiego egzemplarza aplikacji!!")});
    // Nothing was touched: no home, no database.
    EXPECT_FALSE(QFile::exists(tvx::paths::dataDir()));
}

namespace {

/// A user who reads each message while the program's event loop runs on, as
/// a real message box does: whatever waits in the queue runs meanwhile.
class UserReadingMessages : public tvx::ScriptedInteraction {
public:
    void message(const QString& text, BoxKind kind, int helpContext) override
    {
        QApplication::processEvents();
        ScriptedInteraction::message(text, kind, helpContext);
        QApplication::processEvents();
    }
};

/// The start-up messages a wrong password may meet; each case prepares the
/// settings record so that exactly its message comes.
struct StartupMessage {
    const char* what;
    bool firstOpen, archive, control;
    QString expectedText; // empty: no message box (the control search is offered on show)
};

const StartupMessage kStartupMessages[] = {
    {"first-start greeting", true, false, false, QStringLiteral("Pierwsze uruchomienie programu.")},
    {"archive reminder", false, true, false, QStringLiteral("Pamiętaj o archiwizacji danych.")},
    {"control-due offer", false, false, true, QString()},
};

void prepareSettingsRecord(tvx::data::Connection& connection, const StartupMessage& m)
{
    const QDate longAgo = QDate::currentDate().addDays(-40);
    connection.exec(QStringLiteral("UPDATE USTAWIENIA SET FirstOpen = ?, Archiwizuj = ?, ArchiwizujCo = 30, "
                                   "ArchiwizujData = ?, KontrolujWPB = ?, KontrolujWPBCo = 30, KontrolujWPBData = ?"),
                    {m.firstOpen, m.archive, longAgo, m.control, longAgo});
}

const QString kWrongPassword = QStringLiteral("Niewłaściwe hasło. Nastąpi zamknięcie programu.");

} // namespace

TEST_F(MainWindowTest, WrongPasswordIsNeverLetInWhateverStartupShows)
{
    for (const StartupMessage& m : kStartupMessages) {
        SCOPED_TRACE(m.what);
        prepareSettingsRecord(module->connection(), m);
        UserReadingMessages reader;
        tvx::settings().password = QStringLiteral("tajne");
        StartupChecks checks;
        checks.askPassword = [] { return QStringLiteral("zle"); };
        MainWindow w(*module, checks);
        int offers = 0;
        w.setControlDueOffer([&] { ++offers; });
        EXPECT_EQ(w.controlDue(), m.control);
        w.showMaximized();
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(offers, 0);
        ASSERT_FALSE(reader.texts().isEmpty());
        EXPECT_EQ(reader.texts().last(), kWrongPassword);
        EXPECT_EQ(reader.texts().count(kWrongPassword), 1);
        if (!m.expectedText.isEmpty()) {
            EXPECT_TRUE(reader.texts().first().startsWith(m.expectedText)) << reader.texts().first().toStdString();
        }
    }
}

TEST_F(MainWindowTest, RightPasswordShowsTheWindowAndOffersTheControlSearchOnce)
{
    prepareSettingsRecord(module->connection(), kStartupMessages[2]);
    tvx::settings().password = QStringLiteral("tajne");
    StartupChecks checks;
    checks.askPassword = [] { return QStringLiteral("tajne"); };
    MainWindow w(*module, checks);
    int offers = 0;
    w.setControlDueOffer([&] { ++offers; });
    w.show();
    QApplication::processEvents();
    w.hide();
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(offers, 1);
}

TEST_F(MainWindowTest, WrongPasswordEndsTheProgramWithEachStartupMessage)
{
    qputenv("TERVENIX_NO_START_PAUSE", "1");
    tvx::test::RuntimeDir session;
    QFile ini(tvx::paths::iniFile());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[USTAWIENIA]\nOpenP=tajne\n");
    ini.close();
    for (const StartupMessage& m : kStartupMessages) {
        SCOPED_TRACE(m.what);
        prepareSettingsRecord(module->connection(), m);
        module.reset(); // the program opens the database itself
        UserReadingMessages reader;
        // Should the program run on, the user closes it after a while.
        QTimer giveUp;
        giveUp.setSingleShot(true);
        QObject::connect(&giveUp, &QTimer::timeout, qApp, [] { QApplication::exit(0); });
        giveUp.start(3000);
        EXPECT_EQ(tvx::app::runTervenix(*qApp, &reader, [] { return QStringLiteral("TAJNE"); }), 1);
        ASSERT_FALSE(reader.texts().isEmpty());
        EXPECT_EQ(reader.texts().last(), kWrongPassword);
        if (!m.expectedText.isEmpty()) {
            EXPECT_TRUE(reader.texts().first().startsWith(m.expectedText)) << reader.texts().first().toStdString();
        }
        module = std::make_unique<tvx::db::DatabaseModule>();
        module->connectAtStart(tvx::settings(), ui);
    }
    qunsetenv("TERVENIX_NO_START_PAUSE");
}

TEST_F(MainWindowTest, StripButtonsStayInPlaceWhateverTheClientsName)
{
    auto w = makeWindow();
    w->resize(1366, 768);
    w->show();
    auto& clients = module->clients();
    QList<int> positions;
    for (const QString& name : {QStringLiteral("ABC"),
                                QStringLiteral("Przedsiębiorstwo Produkcyjno-Handlowo-Usługowe Łużyce Spółka z o.o.")}) {
        clients.append();
        clients.field(QStringLiteral("NazwaSkrocona")).setValue(name.left(64));
        clients.field(QStringLiteral("Adres")).setValue(QStringLiteral("Zgorzelec"));
        clients.post();
        QApplication::processEvents();
        EXPECT_TRUE(w->clientsPanel()->captionText().endsWith(name.left(64)));
        for (const char* hint : {"Pierwszy klient", "Znajdź klienta", "Wyszukaj mijające terminy badań."}) {
            QToolButton* b = w->clientsPanel()->button(QString::fromUtf8(hint));
            ASSERT_NE(b, nullptr);
            positions << b->mapTo(w.get(), QPoint(0, 0)).x();
            EXPECT_LE(b->mapTo(w.get(), QPoint(b->width(), 0)).x(), w->width()) << hint << " stays on screen";
        }
    }
    ASSERT_EQ(positions.size(), 6);
    EXPECT_EQ(positions.mid(0, 3), positions.mid(3, 3));
}

TEST_F(MainWindowTest, DisabledNavigationItemsLookDisabled)
{
    qApp->setStyleSheet(tvx::widgets::applicationStyleSheet());
    auto w = makeWindow();
    w->resize(1366, 768);
    w->show();
    auto* nav = w->navigation();
    nav->header(QStringLiteral("REJESTRY"))->clicked();
    QApplication::processEvents();
    // " Zleceń" has no form yet in this window (disabled); "USTAWIENIA" / " Ogólne" has one.
    auto textPixels = [](QWidget* item) {
        const QImage image = item->grab().toImage();
        int white = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                white += image.pixelColor(x, y) == QColor(Qt::white) ? 1 : 0;
        return white;
    };
    QWidget* disabled = nav->item(QStringLiteral("REJESTRY"), QStringLiteral(" Zleceń"));
    ASSERT_NE(disabled, nullptr);
    ASSERT_FALSE(disabled->isEnabled());
    const int disabledWhite = textPixels(disabled);
    nav->header(QStringLiteral("USTAWIENIA"))->clicked();
    QApplication::processEvents();
    QWidget* enabled = nav->item(QStringLiteral("USTAWIENIA"), QStringLiteral(" Ogólne"));
    ASSERT_NE(enabled, nullptr);
    ASSERT_TRUE(enabled->isEnabled());
    EXPECT_GT(textPixels(enabled), 0) << "an enabled item is written in white";
    EXPECT_EQ(disabledWhite, 0) << "a disabled item is not written like an enabled one";
    qApp->setStyleSheet(QString());
}

TEST_F(MainWindowTest, WhoWorksIsWrittenInWhiteOnTheStatusBar)
{
    qApp->setStyleSheet(tvx::widgets::applicationStyleSheet());
    auto w = makeWindow();
    w->resize(1366, 768);
    w->show();
    QApplication::processEvents();
    QLabel* person = w->personLabel();
    ASSERT_NE(person, nullptr);
    ASSERT_FALSE(person->text().isEmpty());
    // The status bar lies on the window's navy background.
    const QImage image = w->grab(QRect(person->mapTo(w.get(), QPoint(0, 0)), person->size())).toImage();
    int white = 0, dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            white += c == QColor(Qt::white) ? 1 : 0;
            dark += c.lightness() < 20 ? 1 : 0;
        }
    EXPECT_GT(white, 0) << "the text is white";
    EXPECT_EQ(dark, 0) << "no black text on the navy bar";
    qApp->setStyleSheet(QString());
}

TEST_F(MainWindowTest, SizeSplittersAndColumnWidthsAreRememberedBetweenStarts)
{
    QList<int> side, stacked;
    {
        auto w = makeWindow();
        w->resize(1100, 700);
        w->show();
        QApplication::processEvents();
        w->sideSplitter()->setSizes({310, 790});
        w->gridSplitter()->setSizes({120, 230, 280});
        w->clientsPanel()->grid()->setColumnWidth(0, 333);
        w->scopePanel()->grid()->setColumnWidth(2, 222);
        QApplication::processEvents();
        side = w->sideSplitter()->sizes();
        stacked = w->gridSplitter()->sizes();
        w->close();
    }
    ASSERT_TRUE(QFile::exists(tvx::app::mainWindowLayout::file()));
    EXPECT_FALSE(tvx::app::mainWindowLayout::savedMaximized());

    auto again = makeWindow();
    ASSERT_TRUE(tvx::app::mainWindowLayout::restore(*again));
    again->show();
    QApplication::processEvents();
    EXPECT_EQ(again->size(), QSize(1100, 700));
    EXPECT_EQ(again->sideSplitter()->sizes(), side);
    EXPECT_EQ(again->gridSplitter()->sizes(), stacked);
    EXPECT_EQ(again->clientsPanel()->grid()->columnWidth(0), 333);
    EXPECT_EQ(again->scopePanel()->grid()->columnWidth(2), 222);
}

TEST_F(MainWindowTest, ClosingWithTheLayoutAsSavedLeavesItsFileAlone)
{
    // The file is given an old time: a file written again has a new one.
    const QByteArray path = QFile::encodeName(tvx::app::mainWindowLayout::file());
    const auto makeOld = [&path] {
        const timespec hourAgo{std::time(nullptr) - 3600, 0};
        const timespec times[2] = {hourAgo, hourAgo};
        return ::utimensat(AT_FDCWD, path.constData(), times, 0) == 0;
    };
    const auto written = [&path] {
        struct stat st {};
        return ::stat(path.constData(), &st) == 0 && st.st_mtime > std::time(nullptr) - 1800;
    };
    const auto startAndClose = [this](const std::function<void(MainWindow&)>& change) {
        auto w = makeWindow();
        tvx::app::mainWindowLayout::restore(*w);
        // Where the window is put is the platform's; where it is left is the test's.
        w->setGeometry(0, 0, 1000, 650);
        w->show();
        QApplication::processEvents();
        change(*w);
        QApplication::processEvents();
        w->close();
    };
    startAndClose([](MainWindow&) {});
    ASSERT_TRUE(makeOld());
    ASSERT_FALSE(written());
    startAndClose([](MainWindow&) {});
    EXPECT_FALSE(written());
    startAndClose([](MainWindow& w) { w.clientsPanel()->grid()->setColumnWidth(0, 277); });
    EXPECT_TRUE(written());
    auto again = makeWindow();
    ASSERT_TRUE(tvx::app::mainWindowLayout::restore(*again));
    EXPECT_EQ(again->clientsPanel()->grid()->columnWidth(0), 277);
}

TEST_F(MainWindowTest, TheWindowsPicturesLookAsTheStylesOwnInEveryState)
{
    auto w = makeWindow();
    const auto same = [&w](QStyle::StandardPixmap p, int side) {
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
            SCOPED_TRACE(testing::Message()
                         << "picture " << int(p) << ", mode " << int(mode) << ", " << side);
            const QImage shown = w->picture(p).pixmap(side, mode).toImage();
            const QImage own = w->style()->standardIcon(p).pixmap(side, mode).toImage();
            EXPECT_EQ(shown.size(), own.size());
            EXPECT_TRUE(shown.convertToFormat(QImage::Format_ARGB32) ==
                        own.convertToFormat(QImage::Format_ARGB32));
        }
    };
    // Every picture of the window's buttons, at the size the buttons show them.
    const int button = w->style()->pixelMetric(QStyle::PM_ButtonIconSize);
    for (const QStyle::StandardPixmap p :
         {QStyle::SP_MediaSkipBackward, QStyle::SP_MediaSeekBackward, QStyle::SP_MediaSeekForward,
          QStyle::SP_MediaSkipForward, QStyle::SP_FileIcon, QStyle::SP_FileDialogDetailedView,
          QStyle::SP_TrashIcon, QStyle::SP_FileDialogContentsView, QStyle::SP_DialogHelpButton,
          QStyle::SP_FileDialogInfoView, QStyle::SP_DialogSaveButton, QStyle::SP_FileDialogListView,
          QStyle::SP_ArrowRight, QStyle::SP_DialogCloseButton, QStyle::SP_BrowserReload})
        same(p, button);
    // The program's picture in the top bar, as large as it is shown there.
    same(QStyle::SP_ComputerIcon, 32);
}

TEST_F(MainWindowTest, ADamagedLayoutFileIsIgnored)
{
    QFile file(tvx::app::mainWindowLayout::file());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[OKNO]\nPolozenie=@@@\nPodzialBoczny=-4,x\nKolumnyKlienci=1,2\n");
    file.close();
    auto w = makeWindow();
    const QList<int> built = w->sideSplitter()->sizes();
    const int width = w->clientsPanel()->grid()->columnWidth(0);
    tvx::app::mainWindowLayout::restore(*w);
    EXPECT_EQ(w->sideSplitter()->sizes(), built);
    EXPECT_EQ(w->clientsPanel()->grid()->columnWidth(0), width);
}
