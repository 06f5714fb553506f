#include "Startup.h"

#include "MainWindowLayout.h"
#include "ModuleWiring.h"
#include "QtTranslations.h"
#include "StartupProbe.h"
#include "TervenixVersion.h"
#include "MainWindow.h"
#include "PasswordDialog.h"
#include "db/DatabaseModule.h"
#include "db/ErrorReporter.h"
#include "platform/print/ShippedFonts.h"
#include "platform/system/AppSettings.h"
#include "platform/system/Paths.h"
#include "platform/system/SingleInstanceGuard.h"
#include "platform/widgets/ErrorHandling.h"
#include "platform/widgets/QtInteraction.h"
#include "platform/widgets/Style.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QIcon>
#include <QLocale>
#include <QScreen>
#include <QSplashScreen>
#include <QThread>

namespace tvx::app {

namespace {

const char* const kSecondCopy = "Aplikacja jest aktywna. Nie można otworzyć drugiego egzemplarza aplikacji!!";
const char* const kIniProblem = "Problem z załadowaniem ustawień w pliku ini. Nastąpi zamknięcie programu.";

/// The short pause of the start, with the program's name on screen. Scripts
/// that start the program repeatedly may skip it with TERVENIX_NO_START_PAUSE.
void startPause()
{
    if (qEnvironmentVariableIsSet("TERVENIX_NO_START_PAUSE"))
        return;
    QPixmap blank(360, 120);
    blank.fill(QColor(0, 0, 128));
    QSplashScreen splash(blank);
    splash.showMessage(QStringLiteral("Tervenix\nuruchamianie programu..."), Qt::AlignCenter, Qt::yellow);
    splash.show();
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
}

} // namespace

int runTervenix(QApplication& app, Interaction* scripted, std::function<QString()> askPassword)
{
    const qint64 processStart = QDateTime::currentMSecsSinceEpoch();
    QApplication::setApplicationName(QStringLiteral("Tervenix"));
    QApplication::setApplicationVersion(QStringLiteral(TERVENIX_VERSION));
    QApplication::setApplicationDisplayName(QStringLiteral("Tervenix"));
    // The icon and desktop entry the package installs (hicolor theme, applications/).
    QApplication::setDesktopFileName(QStringLiteral("pl.tervenix.Tervenix"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("tervenix")));
    // Dates, times and numbers are formatted by the program itself; the Polish
    // locale only gives Qt's own widgets (calendar, dialogs) their language.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    installQtTranslations();
    print::registerShippedFonts();

    widgets::QtInteraction dialogs;
    Interaction& ui = scripted ? *scripted : dialogs;
    setInteraction(&ui);
    // The service must not outlive the dialogs object on any way out.
    struct Uninstall {
        ~Uninstall() { setInteraction(nullptr); }
    } uninstall;
    widgets::setErrorHandler([&ui](const std::exception& e) { db::reportError(e, ui); });

    SingleInstanceGuard guard;
    if (!guard.acquired()) {
        ui.error(QString::fromUtf8(kSecondCopy));
        return 1;
    }
    QString error;
    if (!paths::prepareHome(&error)) {
        ui.error(error);
        return 1;
    }
    if (!loadSettings(paths::iniFile(), &error)) {
        ui.error(QString::fromUtf8(kIniProblem));
        return 1;
    }
    startPause();

    db::DatabaseModule database;
    registerModules(database);
    try {
        database.connectAtStart(settings(), ui);
    } catch (const std::exception& e) {
        db::reportError(e, ui);
        return 1;
    }

    answerStartupMessagesForProbes();
    StartupChecks checks;
    checks.askPassword = askPassword ? std::move(askPassword) : [] { return PasswordDialog::ask(); };
    MainWindow window(database, checks);
    wireForms(window, database);
    // The look is given once the main window is built: set before, every
    // widget would be styled again each time its part of the window is put
    // into the next (a sixth of the start).
    app.setStyleSheet(widgets::applicationStyleSheet());
    // The layout of the last start, if any: size, splitters, column widths.
    if (mainWindowLayout::restore(window) && !mainWindowLayout::savedMaximized()) {
        window.show();
    } else {
        // Without a window manager (a virtual screen) maximising does nothing,
        // so the window first takes the screen's size itself.
        if (const QScreen* screen = window.screen())
            window.resize(screen->availableGeometry().size());
        window.showMaximized();
    }
    // A refused password: the window was not shown, its refusal was said.
    if (window.passwordRefused())
        return 1;
    scheduleStartupProbes(window, database, processStart);
    return app.exec();
}

} // namespace tvx::app
