#include "MainWindow.h"

#include "AboutBox.h"
#include "GridPanel.h"
#include "MainGridColumns.h"
#include "MainWindowLayout.h"
#include "NavigationColumn.h"
#include "OpenDocument.h"
#include "SettingsRecordStep.h"
#include "DatabaseMaintenanceDialog.h"
#include "ParadoxImportDialog.h"
#include "OptionsDialog.h"
#include "MethodHelpDialog.h"
#include "ExitDialog.h"
#include "db/DatabaseModule.h"
#include "db/StaffAccounts.h"
#include "platform/system/AppSettings.h"
#include "platform/system/Interaction.h"
#include "platform/system/Paths.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/ErrorHandling.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QSqlQuery>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace tvx::app {

namespace {

const char* const kFinishEditing = "Zatwierdź wprowadzone zmiany a następnie dodaj nowy rekord.";
const char* const kDeleteClient =
    "Czy na pewno chcesz usunąć klienta i wszystkie związane z nim dane jak zlecenia i wyniki badań.";
const char* const kDeleteOrder = "Czy na pewno chcesz usunąć zlecenie i wszystkie związane z nim dane jak wyniki badań.";
const char* const kDeleteScopeLine =
    "Czy na pewno chcesz usunąć czynnik i wszystkie związane z nim dane jak wyniki badań.";
const char* const kWrongPassword = "Niewłaściwe hasło. Nastąpi zamknięcie programu.";

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

} // namespace

MainWindow::MainWindow(db::DatabaseModule& database, const StartupChecks& checks, QWidget* parent)
    : QMainWindow(parent), db_(database)
{
    setWindowTitle(QStringLiteral("Tervenix - Program wspomagający laboratoria badań środowiska pracy."));
    setObjectName(QStringLiteral("TForm1"));
    setMinimumSize(600, 400);

    auto* central = new QWidget;
    central->setObjectName(QStringLiteral("mainBackground"));
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidget(central);
    buildTopBar();
    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->setObjectName(QStringLiteral("sideSplitter"));
    sideSplitter_ = splitter;
    splitter->setChildrenCollapsible(false);
    layout->addWidget(splitter, 1);

    buildNavigation();
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("navigationScroll"));
    scroll->setWidget(navigation_);
    scroll->setWidgetResizable(true);
    scroll->setMinimumWidth(100);
    splitter->addWidget(scroll);

    buildGrids();
    auto* grids = new QSplitter(Qt::Vertical);
    grids->setObjectName(QStringLiteral("gridSplitter"));
    gridSplitter_ = grids;
    grids->setChildrenCollapsible(false);
    grids->addWidget(clients_);
    grids->addWidget(orders_);
    grids->addWidget(scope_);
    orders_->setMinimumHeight(64);
    splitter->addWidget(grids);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 1000});

    progress_ = new QProgressBar;
    progress_->setRange(0, 100);
    progress_->setMaximumWidth(220);
    progress_->hide();
    statusBar()->addPermanentWidget(progress_);
    person_ = new QLabel;
    person_->setObjectName(QStringLiteral("person"));
    statusBar()->addPermanentWidget(person_);

    wireOwnActions();
    checkPassword(checks);
    controlDue_ = runSettingsRecordStep(db_.connection(), checks.today, tvx::interaction());
}

MainWindow::~MainWindow() = default;

void MainWindow::buildTopBar()
{
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("topBar"));
    auto* row = new QHBoxLayout(bar);
    auto* icon = new QLabel;
    icon->setPixmap(picture(QStyle::SP_ComputerIcon).pixmap(32, 32));
    auto* name = new QLabel(QStringLiteral("Tervenix"));
    name->setObjectName(QStringLiteral("programName"));
    exitText_ = new QLabel(QStringLiteral("ZAKOŃCZ PRACĘ Z PROGRAMEM"));
    exitText_->setObjectName(QStringLiteral("exitText"));
    exitText_->setCursor(Qt::PointingHandCursor);
    exitText_->installEventFilter(this);
    auto* exitPicture = new QToolButton;
    exitPicture->setObjectName(QStringLiteral("exitPicture"));
    exitPicture->setIcon(picture(QStyle::SP_DialogCloseButton));
    exitPicture->setToolTip(QStringLiteral("ZAKOŃCZ PRACĘ Z PROGRAMEM"));
    exitPicture->setStatusTip(exitPicture->toolTip());
    exitPicture->setAutoRaise(true);
    exitPicture->installEventFilter(this);
    connect(exitPicture, &QToolButton::clicked, this, &MainWindow::askExit);
    auto* helpPicture = new QToolButton;
    helpPicture->setObjectName(QStringLiteral("helpPicture"));
    helpPicture->setIcon(picture(QStyle::SP_DialogHelpButton));
    helpPicture->setToolTip(QStringLiteral("POMOC"));
    helpPicture->setStatusTip(QStringLiteral("POMOC"));
    helpPicture->setAutoRaise(true);
    connect(helpPicture, &QToolButton::clicked, this,
            [this] { openShell(paths::helpDocument(QStringLiteral("Tervenix.pdf"))); });
    auto* refreshButton = new QToolButton;
    refreshButton->setObjectName(QStringLiteral("refresh"));
    refreshButton->setIcon(picture(QStyle::SP_BrowserReload));
    refreshButton->setToolTip(QStringLiteral("Odśwież (F5)"));
    refreshButton->setStatusTip(QStringLiteral("Odczytuje ponownie dane, także zapisane na innych komputerach"));
    refreshButton->setAutoRaise(true);
    connect(refreshButton, &QToolButton::clicked, this, &MainWindow::refreshGrids);
    auto* refreshKey = new QAction(QStringLiteral("Odśwież"), this);
    refreshKey->setShortcut(QKeySequence(Qt::Key_F5));
    connect(refreshKey, &QAction::triggered, this, &MainWindow::refreshGrids);
    addAction(refreshKey);
    row->addWidget(icon);
    row->addWidget(name);
    row->addStretch(1);
    row->addWidget(refreshButton);
    row->addWidget(exitText_);
    row->addWidget(exitPicture);
    row->addWidget(helpPicture);
    static_cast<QVBoxLayout*>(centralWidget()->layout())->addWidget(bar);
}

void MainWindow::buildNavigation()
{
    navigation_ = new NavigationColumn;
    navigation_->addSection(QStringLiteral("LABORATORIUM"),
                            {QStringLiteral(" Ogólne"), QStringLiteral(" Personel"),
                             QStringLiteral(" Wyposażenie badawcze"), QStringLiteral(" Metody badawcze")});
    navigation_->addSection(QStringLiteral("KLIENT"),
                            {QStringLiteral(" Nowy"), QStringLiteral(" Nowe zlecenie"), QStringLiteral(" Nowy czynnik")});
    navigation_->addSection(QStringLiteral("USTAWIENIA"),
                            {QStringLiteral(" Ogólne"), QStringLiteral(" Etykieta WPB"), QStringLiteral(" Karta pomiarów"),
                             QStringLiteral(" Sprawozdanie z badań")});
    navigation_->addSection(QStringLiteral("PODSTAWY PRAWNE"),
                            {QStringLiteral(" Normy, procedury"), QStringLiteral(" Czynniki szkodliwe (NDS)"),
                             QStringLiteral(" Podstawy normatywu"), QStringLiteral(" Wymagania oświetleniowe")});
    navigation_->addSection(QStringLiteral("REJESTRY"),
                            {QStringLiteral(" Wyposażenia"), QStringLiteral(" Pracy wyposażenia  "),
                             QStringLiteral(" Harmonogram kontroli WPB"), QStringLiteral(" Zleceń"),
                             QStringLiteral(" Próbek")});
    navigation_->addSection(QStringLiteral("BAZA DANYCH"),
                            {QStringLiteral(" Archiwizuj"), QStringLiteral(" Przywróć"), QStringLiteral(" Napraw"),
                             QStringLiteral(" Spakuj"), QStringLiteral(" Importuj z Paradox"), QStringLiteral(" Historia zmian")});
    navigation_->addSection(QStringLiteral("POMOC"), {QStringLiteral(" O programie"), QStringLiteral(" Do programu"),
                                                      QStringLiteral(" Do metod")});
}

void MainWindow::buildGrids()
{
    const auto icon = [this](QStyle::StandardPixmap p) { return picture(p); };
    clients_ = new GridPanel(QStringLiteral("Klient:"), &db_.clients(), clientColumns());
    clients_->showCurrentField(QStringLiteral("NazwaSkrocona"));
    orders_ = new GridPanel(QStringLiteral("Numer zlecenia:"), &db_.orders(), orderColumns());
    orders_->showCurrentField(QStringLiteral("NumerEwidencyjnyZlecania"));
    scope_ = new GridPanel(QStringLiteral("ZAKRES ZLECENIA, BADANY CZYNNIK, METODA"), &db_.scopeLines(), scopeColumns());

    struct Moves {
        GridPanel* panel;
        data::Table* table;
        QStringList hints;
    };
    const Moves moves[] = {
        {clients_, &db_.clients(),
         {QStringLiteral("Pierwszy klient"), QStringLiteral("Poprzedni klient"), QStringLiteral("Następny klient"),
          QStringLiteral("Ostatni klient")}},
        {orders_, &db_.orders(),
         {QStringLiteral("Pierwsze zlecenie"), QStringLiteral("Poprzednie zlecenie"), QStringLiteral("Następne zlecenie"),
          QStringLiteral("Ostatnie zlecenie")}},
        {scope_, &db_.scopeLines(),
         {QStringLiteral("Pierwsza metoda, czynnik"), QStringLiteral("Poprzednia metoda, czynnik"),
          QStringLiteral("Następna metoda, czynnik"), QStringLiteral("Ostatnia metoda, czynnik")}},
    };
    for (const Moves& m : moves) {
        data::Table* t = m.table;
        m.panel->addButton(m.hints[0], icon(QStyle::SP_MediaSkipBackward), [t] { t->first(); });
        m.panel->addButton(m.hints[1], icon(QStyle::SP_MediaSeekBackward), [t] { t->prior(); });
        m.panel->addButton(m.hints[2], icon(QStyle::SP_MediaSeekForward), [t] { t->next(); });
        m.panel->addButton(m.hints[3], icon(QStyle::SP_MediaSkipForward), [t] { t->last(); });
        m.panel->addSeparator();
    }

    clients_->addButton(QStringLiteral("Dodaj nowego klienta"), icon(QStyle::SP_FileIcon));
    clients_->addButton(QStringLiteral("Edytuj bieżącego klienta"), icon(QStyle::SP_FileDialogDetailedView));
    clients_->addButton(QStringLiteral("Usuń bieżącego klienta"), icon(QStyle::SP_TrashIcon),
                        [this] { deleteCurrent(db_.clients(), text(kDeleteClient)); });
    clients_->addButton(QStringLiteral("Znajdź klienta"), icon(QStyle::SP_FileDialogContentsView));
    clients_->addButton(QStringLiteral("Pomoc"), icon(QStyle::SP_DialogHelpButton),
                        [this] { openShell(paths::helpDocument(QStringLiteral("NoweZlecenie.pdf"))); });
    clients_->addButton(QStringLiteral("Wyszukaj mijające terminy badań."),
                        icon(QStyle::SP_FileDialogInfoView));

    orders_->addButton(QStringLiteral("Dodaj nowe zlecenie"), icon(QStyle::SP_FileIcon));
    orders_->addButton(QStringLiteral("Edytuj bieżące zlecenie"), icon(QStyle::SP_FileDialogDetailedView));
    orders_->addButton(QStringLiteral("Usuń bieżące zlecenie"), icon(QStyle::SP_TrashIcon),
                       [this] { deleteCurrent(db_.orders(), text(kDeleteOrder)); });
    orders_->addButton(QStringLiteral("Drukuj przegląd zapytań, ofert i umów"),
                       icon(QStyle::SP_DialogSaveButton));
    orders_->addButton(QStringLiteral("Sprawozdanie z badań (zbiorcze)"),
                       icon(QStyle::SP_FileDialogListView));

    scope_->addButton(QStringLiteral("Określ zakres zlecenia."), icon(QStyle::SP_FileDialogDetailedView));
    scope_->addButton(QStringLiteral("Usuń bieżącą metodę, czynnik."), icon(QStyle::SP_TrashIcon),
                      [this] { deleteCurrent(db_.scopeLines(), text(kDeleteScopeLine)); });
    scope_->addButton(QStringLiteral("Wprowadź wyniki badań"), icon(QStyle::SP_ArrowRight));
    scope_->addButton(QStringLiteral("Sprawozdanie z badań"), icon(QStyle::SP_FileDialogListView));

    // Leaving the navigation for a grid clears its hover marks.
    for (GridPanel* p : {clients_, orders_, scope_})
        p->grid()->viewport()->installEventFilter(this);
}

namespace {

/// The style's picture as a button shows it. The style's whole icon decodes
/// every size it has (up to 128 pixels) only to be shown at 16; where the
/// style also has the picture as one image of the button's size, on a screen
/// of plain pixels, that image alone is read and looks the same.
QIcon buttonPicture(const QStyle& style, QStyle::StandardPixmap which)
{
    const int side = style.pixelMetric(QStyle::PM_ButtonIconSize);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && screen->devicePixelRatio() == 1.0) {
        const QPixmap small = style.standardPixmap(which);
        if (small.size() == QSize(side, side))
            return QIcon(small);
    }
    return style.standardIcon(which);
}

} // namespace

QIcon MainWindow::picture(QStyle::StandardPixmap which)
{
    auto it = pictures_.find(which);
    if (it == pictures_.end())
        it = pictures_.insert(which, buttonPicture(*style(), which));
    return *it;
}

void MainWindow::wireOwnActions()
{
    navigation_->setHandler(QStringLiteral("USTAWIENIA"), QStringLiteral(" Ogólne"), [this] {
        OptionsDialog options(db_, this);
        options.exec();
    });
    const struct {
        const char* item;
        DatabaseMaintenanceDialog::Operation operation;
    } maintenance[] = {{" Archiwizuj", DatabaseMaintenanceDialog::Operation::Archive},
                       {" Przywróć", DatabaseMaintenanceDialog::Operation::Restore},
                       {" Napraw", DatabaseMaintenanceDialog::Operation::Repair},
                       {" Spakuj", DatabaseMaintenanceDialog::Operation::Pack}};
    for (const auto& m : maintenance) {
        const auto operation = m.operation;
        navigation_->setHandler(QStringLiteral("BAZA DANYCH"), QString::fromUtf8(m.item), [this, operation] {
            DatabaseMaintenanceDialog dialog(db_, operation, this);
            dialog.exec();
        });
    }
    navigation_->setHandler(QStringLiteral("BAZA DANYCH"), QStringLiteral(" Importuj z Paradox"), [this] {
        ParadoxImportDialog dialog(db_, this);
        dialog.exec();
    });
    navigation_->setHandler(QStringLiteral("POMOC"), QStringLiteral(" O programie"), [this] {
        QSqlQuery q = db_.connection().exec(db_.connection().dialect().engineVersionSql());
        AboutBox about(q.next() ? q.value(0).toString() : QString(), this);
        about.exec();
    });
    navigation_->setHandler(QStringLiteral("POMOC"), QStringLiteral(" Do programu"),
                            [this] { openShell(paths::helpDocument(QStringLiteral("Tervenix.pdf"))); });
    navigation_->setHandler(QStringLiteral("POMOC"), QStringLiteral(" Do metod"), [this] {
        MethodHelpDialog chooser(paths::pomocDir(), this);
        chooser.exec();
    });
}

void MainWindow::refreshGrids()
{
    widgets::guarded([this] { db_.refreshSharedTables(); });
}

void MainWindow::checkPassword(const StartupChecks& checks)
{
    const QList<db::StaffAccount> accounts = db::staffAccounts(db_.connection());
    if (!accounts.isEmpty()) {
        passwordRefused_ = !signIn(accounts, checks);
        person_->setText(QStringLiteral("Pracuje: ") + db_.connection().changeContext().person);
        return;
    }
    // Without accounts the changes are those of the shared account of this computer.
    person_->setText(QStringLiteral("Pracuje: %1 (%2)")
                         .arg(db_.connection().changeContext().person, db_.connection().changeContext().computer));
    const QString stored = tvx::settings().password;
    if (stored.isEmpty())
        return;
    const QString typed = checks.askPassword ? checks.askPassword() : QString();
    if (typed == stored)
        return;
    // Only remembered here: the settings step still runs, and its messages
    // run event loops of their own, so nothing may wait in the queue to close
    // the window; the window is simply never shown (setVisible).
    passwordRefused_ = true;
}

bool MainWindow::signIn(const QList<db::StaffAccount>& accounts, const StartupChecks& checks)
{
    for (int attempt = 0; attempt < kSignInAttempts; ++attempt) {
        const std::optional<SignInAnswer> answer =
            checks.signIn ? checks.signIn(accounts) : SignInDialog::ask(accounts, this);
        if (!answer || answer->account < 0 || answer->account >= accounts.size()) {
            refusalShown_ = true; // the person chose to end the program: nothing to say
            return false;
        }
        if (db::signIn(db_.connection(), accounts[answer->account], answer->password))
            return true;
        if (attempt + 1 < kSignInAttempts)
            tvx::interaction().error(QStringLiteral("Niewłaściwe hasło."));
    }
    return false;
}

void MainWindow::setVisible(bool visible)
{
    if (visible && passwordRefused_) {
        if (!refusalShown_) {
            refusalShown_ = true;
            tvx::interaction().inform(text(kWrongPassword));
        }
        return;
    }
    QMainWindow::setVisible(visible);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (isVisible())
        mainWindowLayout::save(*this);
    QMainWindow::closeEvent(event);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (controlDue_ && !controlDueOffered_ && controlDueOffer_ && !passwordRefused_) {
        controlDueOffered_ = true;
        QTimer::singleShot(0, this, [this] { widgets::guarded(controlDueOffer_); });
    }
}

void MainWindow::setClientForm(FormOpener open)
{
    clientForm_ = std::move(open);
    const bool on = bool(clientForm_);
    wireButton(clients_, QStringLiteral("Dodaj nowego klienta"),
               on ? std::function<void()>([this] { editWithForm(db_.clients(), true, clientForm_, true); }) : nullptr);
    wireButton(clients_, QStringLiteral("Edytuj bieżącego klienta"),
               on ? std::function<void()>([this] { editWithForm(db_.clients(), false, clientForm_, true); }) : nullptr);
    navigation_->setHandler(QStringLiteral("KLIENT"), QStringLiteral(" Nowy"),
                            on ? std::function<void()>([this] { editWithForm(db_.clients(), true, clientForm_, false); })
                               : nullptr);
    if (on)
        connect(clients_->grid(), &widgets::DbGrid::rowActivated, this,
                [this] { widgets::guarded([this] { editWithForm(db_.clients(), false, clientForm_, true); }); });
}

void MainWindow::setOrderForm(FormOpener open)
{
    orderForm_ = std::move(open);
    const bool on = bool(orderForm_);
    wireButton(orders_, QStringLiteral("Dodaj nowe zlecenie"),
               on ? std::function<void()>([this] { editWithForm(db_.orders(), true, orderForm_, true); }) : nullptr);
    wireButton(orders_, QStringLiteral("Edytuj bieżące zlecenie"),
               on ? std::function<void()>([this] { editWithForm(db_.orders(), false, orderForm_, true); }) : nullptr);
    navigation_->setHandler(QStringLiteral("KLIENT"), QStringLiteral(" Nowe zlecenie"),
                            on ? std::function<void()>([this] { editWithForm(db_.orders(), true, orderForm_, false); })
                               : nullptr);
    if (on)
        connect(orders_->grid(), &widgets::DbGrid::rowActivated, this,
                [this] { widgets::guarded([this] { editWithForm(db_.orders(), false, orderForm_, true); }); });
}

void MainWindow::setScopeForm(FormOpener open)
{
    scopeForm_ = std::move(open);
    auto show = [this] {
        struct CancelPending {
            data::Table& t;
            ~CancelPending() { t.cancel(); }
        } cancelAfter{db_.scopeLines()};
        scopeForm_(this);
    };
    const bool on = bool(scopeForm_);
    wireButton(scope_, QStringLiteral("Określ zakres zlecenia."), on ? std::function<void()>(show) : nullptr);
    navigation_->setHandler(QStringLiteral("KLIENT"), QStringLiteral(" Nowy czynnik"),
                            on ? std::function<void()>(show) : nullptr);
}

void MainWindow::wireButton(GridPanel* panel, const QString& hint, std::function<void()> action)
{
    QToolButton* b = panel->button(hint);
    Q_ASSERT(b);
    b->disconnect(this);
    b->setEnabled(bool(action));
    if (action)
        connect(b, &QToolButton::clicked, this, [action] { widgets::guarded(action); });
}

void MainWindow::editWithForm(data::Table& table, bool adding, const FormOpener& open, bool guard)
{
    if (guard && table.isEditing()) {
        tvx::interaction().komunikat(text(kFinishEditing), Interaction::FirstOnly, QStringLiteral("O.K."));
        return;
    }
    if (!adding && table.isEmpty())
        return;
    if (table.master() && table.master()->isEmpty()) {
        tvx::interaction().inform(QStringLiteral("Brak klienta, do którego można dodać zlecenie. Dodaj najpierw klienta."));
        return;
    }
    if (adding)
        table.append();
    // The form is shown modally. A record it leaves being edited is posted
    // afterwards; when that fails (a required field left empty and the form
    // closed with its close box), the form opens again on the same record,
    // so the user completes or cancels it instead of the shared table
    // staying stuck in edit mode with every add and edit refusing.
    for (;;) {
        open(this);
        if (!table.isEditing() || widgets::guarded([&] { table.post(); }))
            break;
    }
}

void MainWindow::deleteCurrent(data::Table& table, const QString& question)
{
    if (!table.isOpen() || table.isEmpty())
        return;
    if (tvx::interaction().askYesNo(question))
        table.remove();
}

void MainWindow::askExit()
{
    ExitDialog dialog(this);
    if (dialog.exec() == QDialog::Accepted)
        close();
}

void MainWindow::openShell(const QString& path)
{
    openDocument(path);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == exitText_ || watched->objectName() == QLatin1String("exitPicture")) {
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
            exitText_->setProperty("hot", event->type() == QEvent::Enter);
            exitText_->style()->unpolish(exitText_);
            exitText_->style()->polish(exitText_);
        }
        if (watched == exitText_ && event->type() == QEvent::MouseButtonRelease) {
            askExit();
            return true;
        }
    } else if (event->type() == QEvent::Enter) {
        navigation_->clearHover();
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace tvx::app
