#pragma once
// TForm1

#include "SignInDialog.h"

#include <QDate>
#include <QHash>
#include <QIcon>
#include <QMainWindow>
#include <QStyle>

#include <functional>
#include <optional>

class QLabel;
class QProgressBar;
class QSplitter;

namespace tvx::db {
class DatabaseModule;
}
namespace tvx::data {
class Table;
}

namespace tvx::app {

class GridPanel;
class NavigationColumn;

/// What the main window checks while it is created. Production asks the
/// password with PasswordDialog (or, in a laboratory with personal accounts,
/// the person and their password with SignInDialog) and uses the current
/// date; tests script them.
struct StartupChecks {
    std::function<QString()> askPassword;
    std::function<std::optional<SignInAnswer>(const QList<db::StaffAccount>&)> signIn;
    QDate today = QDate::currentDate();
};

/// The main window "Tervenix - Program wspomagający laboratoria badań
/// środowiska pracy.": the navigation column on the left, the linked client,
/// order and scope grids on the right. It wires buttons and items to the
/// modules that serve them; it holds no SQL and no arithmetic.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(db::DatabaseModule& database, const StartupChecks& checks, QWidget* parent = nullptr);
    ~MainWindow() override;

    NavigationColumn* navigation() const { return navigation_; }
    GridPanel* clientsPanel() const { return clients_; }
    GridPanel* ordersPanel() const { return orders_; }
    GridPanel* scopePanel() const { return scope_; }
    QProgressBar* progressBar() const { return progress_; }
    /// The splitter between the navigation column and the grids.
    QSplitter* sideSplitter() const { return sideSplitter_; }
    /// The splitter between the three stacked grids.
    QSplitter* gridSplitter() const { return gridSplitter_; }

    /// True when the start-up found the equipment control search due.
    bool controlDue() const { return controlDue_; }
    /// True when the password typed at start did not match, or nobody signed
    /// in. Such a window is never shown: showing it says "Niewłaściwe hasło.
    /// Nastąpi zamknięcie programu." instead, and the start ends the program.
    bool passwordRefused() const { return passwordRefused_; }
    /// Who works: the person signed in, or "wspólne konto".
    QLabel* personLabel() const { return person_; }
    /// Wrong passwords a person may type at start before the program ends.
    static constexpr int kSignInAttempts = 3;

    /// What runs when the window is first shown and the start-up found the
    /// equipment control search due (the question and the search). Never runs
    /// for a window whose password was refused.
    void setControlDueOffer(std::function<void()> offer) { controlDueOffer_ = std::move(offer); }

    /// The forms a later module provides: a record form shown modally over
    /// the shared client or order record. Setting one enables its buttons.
    using FormOpener = std::function<void(QWidget* parent)>;
    void setClientForm(FormOpener open);
    void setOrderForm(FormOpener open);
    void setScopeForm(FormOpener open);
    /// Enables a button of a grid panel with its action.
    void wireButton(GridPanel* panel, const QString& hint, std::function<void()> action);
    /// A standard picture of the style for the window's buttons, read once
    /// however many buttons show it (reading one costs the start most).
    QIcon picture(QStyle::StandardPixmap which);

    /// The exit question; closes the window on "Tak !".
    void askExit();
    /// "Odśwież" (F5): the grids show what other computers stored meanwhile.
    void refreshGrids();

    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    /// Remembers the window's layout for the next start (MainWindowLayout).
    void closeEvent(QCloseEvent* event) override;

private:
    void buildTopBar();
    void buildNavigation();
    void buildGrids();
    void wireOwnActions();
    void checkPassword(const StartupChecks& checks);
    /// In a laboratory with personal accounts: true when a person signed in.
    bool signIn(const QList<db::StaffAccount>& accounts, const StartupChecks& checks);
    void editWithForm(data::Table& table, bool adding, const FormOpener& open, bool guard);
    void deleteCurrent(data::Table& table, const QString& question);
    void openShell(const QString& path);

    db::DatabaseModule& db_;
    NavigationColumn* navigation_ = nullptr;
    GridPanel* clients_ = nullptr;
    GridPanel* orders_ = nullptr;
    GridPanel* scope_ = nullptr;
    QLabel* exitText_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* person_ = nullptr;
    QSplitter* sideSplitter_ = nullptr;
    QSplitter* gridSplitter_ = nullptr;
    FormOpener clientForm_, orderForm_, scopeForm_;
    std::function<void()> controlDueOffer_;
    bool controlDue_ = false;
    bool controlDueOffered_ = false;
    bool passwordRefused_ = false;
    bool refusalShown_ = false;
    QHash<int, QIcon> pictures_;
};

} // namespace tvx::app
