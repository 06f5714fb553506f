#include "OptionsDialog.h"

#include "OpenDocument.h"
#include "PasswordChange.h"
#include "AdvancedSettingsDialog.h"
#include "db/DatabaseModule.h"
#include "platform/system/AppSettings.h"
#include "platform/system/Interaction.h"
#include "platform/system/Paths.h"
#include "platform/widgets/DbCheckBox.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/ErrorHandling.h"

#include <QButtonGroup>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tvx::app {

namespace {

/// The day intervals of the settings record, each at least 1.
constexpr const char* kIntervalFields[] = {"ArchiwizujCo", "KontrolujWPBCo", "KontrolujWPBNaOkres"};

const char* const kSaveQuestion =
    "W ustawieniach opcji wprowadzono zmiany.\rWciśnij \"Tak\" jeśli chcesz zapisać zmiany, lub \"Nie\" jeśli chcesz "
    "zamknąć formularz bez wprowadzania zmian. Powrót do formularza wciśnij \"Anuluj\"";

QToolButton* arrow(Qt::ArrowType type, const QString& hint)
{
    auto* b = new QToolButton;
    b->setArrowType(type);
    b->setToolTip(hint);
    b->setFixedSize(18, 12);
    return b;
}

} // namespace

OptionsDialog::OptionsDialog(db::DatabaseModule& database, QWidget* parent)
    : QDialog(parent), db_(database), settings_(database.connection(), QStringLiteral("USTAWIENIA"))
{
    setObjectName(QStringLiteral("TForm128"));
    setWindowTitle(QStringLiteral("Opcje"));
    settings_.open();
    settings_.first();

    tabs_ = new QTabWidget;
    tabs_->addTab(buildDatabaseTab(), QStringLiteral("Baza danych"));
    tabs_->addTab(buildGeneralTab(), QStringLiteral("Ogólne"));
    tabs_->addTab(buildPasswordTab(), QStringLiteral("Hasło"));
    // Typed intervals follow the rule of the arrows: at least one day. The
    // edits take digits only; an empty or 0 interval is saved as 1. Added
    // after the edits, so it sees the text they commit before a post.
    settings_.addBeforePost([](data::Table& record) {
        for (const char* name : kIntervalFields) {
            data::Field interval = record.field(QLatin1String(name));
            if (interval.isNull() || interval.asInteger() < 1)
                interval.setValue(1);
        }
    });

    auto* close = new QPushButton(QStringLiteral("Zamknij"));
    close->setObjectName(QStringLiteral("close"));
    close->setToolTip(QStringLiteral("Zapisz i zamknij."));
    auto* cancel = new QPushButton(QStringLiteral("Anuluj"));
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setToolTip(QStringLiteral("Zamknij bez zapisywania."));
    auto* help = new QPushButton(QStringLiteral("Pomoc"));
    auto* net = new QPushButton(QStringLiteral("NET"));
    net->hide(); // diagnostics for support
    connect(close, &QPushButton::clicked, this, [this] { widgets::guarded([this] { saveAndClose(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this,
            [] { openDocument(paths::helpDocument(QStringLiteral("Siec.pdf"))); });
    connect(net, &QPushButton::clicked, this, [this] {
        tvx::interaction().inform(QStringLiteral("NET dir:") + db_.databaseDirectory());
        tvx::interaction().inform(QStringLiteral("Database Direktory:") + db_.connection().filePath());
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(net);
    buttons->addStretch(1);
    buttons->addWidget(close);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(buttons);
    setFixedSize(sizeHint().expandedTo(QSize(560, 420)));
}

OptionsDialog::~OptionsDialog() = default;

QWidget* OptionsDialog::buildDatabaseTab()
{
    auto* page = new QWidget;
    auto* title = new QLabel(QStringLiteral("Określ lokalizację bazy danych."));
    auto* explain = new QLabel(QStringLiteral(
        "W pracy sieciowej pliki bazy danych znajdują się na komputerze pełniącym rolę serwera, który udostępnia "
        "foldery Tervenix i Tervenix/DANE. Każdy komputer, łącznie z serwerem, przyłącza folder Tervenix/DANE jako "
        "dysk sieciowy pod tą samą literą (w systemie Linux: w tym samym punkcie montowania)."));
    explain->setWordWrap(true);
    auto* warning = new QLabel(QStringLiteral(
        "UWAGA: przypisanie tej samej litery na wszystkich komputerach bezwzględnie wymagane. Po zmapowaniu w polu "
        "tekstowym poniżej należy wpisać literę dysku, np. Z: (w systemie Linux ścieżkę, np. /mnt/tervenix/DANE)."));
    warning->setWordWrap(true);
    // SQLite's own documentation warns that file locking fails on many network file systems.
    auto* server = new QLabel(QStringLiteral(
        "Bezpieczną pracę kilku komputerów na jednej bazie zapewnia serwer bazy danych PostgreSQL (alias "
        "QuTervenix w pliku Tervenix-engine.ini; dane z bazy lokalnej przenosi na serwer polecenie "
        "tervenix-cli copy-database). Plik bazy w folderze sieciowym bywa zawodny: wiele sieciowych systemów "
        "plików nie blokuje go niezawodnie."));
    server->setObjectName(QStringLiteral("serverAdvice"));
    server->setWordWrap(true);

    local_ = new QRadioButton(QStringLiteral("Lokalna"));
    network_ = new QRadioButton(QStringLiteral("Sieciowa"));
    auto* group = new QButtonGroup(page);
    group->addButton(local_);
    group->addButton(network_);
    auto* radios = new QGroupBox;
    auto* radioRow = new QHBoxLayout(radios);
    radioRow->addWidget(local_);
    radioRow->addWidget(network_);
    (tvx::settings().network ? network_ : local_)->setChecked(true);
    connect(local_, &QRadioButton::clicked, this, [this] { chooseNetwork(false); });
    connect(network_, &QRadioButton::clicked, this, [this] { chooseNetwork(true); });

    directory_ = new QLineEdit(db_.databaseDirectory());
    browse_ = new QPushButton(QStringLiteral("..."));
    browse_->setFixedWidth(32);
    connect(browse_, &QPushButton::clicked, this, &OptionsDialog::browseDatabaseDirectory);
    auto* test = new QPushButton(QStringLiteral("Nawiąż , sprawdź połączenie"));
    test->setToolTip(QStringLiteral("Sprawdź połączenie z bazą danych"));
    connect(test, &QPushButton::clicked, this, [this] { widgets::guarded([this] { testConnection(); }); });
    auto* advanced = new QPushButton(QStringLiteral("Zaawansowane"));
    connect(advanced, &QPushButton::clicked, this, &OptionsDialog::openAdvanced);

    auto* dirRow = new QHBoxLayout;
    dirRow->addWidget(directory_, 1);
    dirRow->addWidget(browse_);
    auto* actions = new QHBoxLayout;
    actions->addWidget(test);
    actions->addWidget(advanced);
    actions->addStretch(1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(title);
    layout->addWidget(explain);
    layout->addWidget(warning);
    layout->addWidget(server);
    layout->addWidget(radios);
    layout->addLayout(dirRow);
    layout->addLayout(actions);
    layout->addStretch(1);
    updateEnabled();
    return page;
}

QWidget* OptionsDialog::buildGeneralTab()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    int row = 0;
    auto interval = [&](const QString& field, const QString& caption) {
        auto* edit = new widgets::DbEdit(&settings_, field);
        edit->setObjectName(field);
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), edit));
        edit->setFixedWidth(60);
        auto* up = arrow(Qt::UpArrow, QStringLiteral("Zwiększ o 1 dzień"));
        auto* down = arrow(Qt::DownArrow, QStringLiteral("Zmniejsz o 1 dzień"));
        connect(up, &QToolButton::clicked, this, [this, field] { widgets::guarded([&] { stepInterval(field, 1); }); });
        connect(down, &QToolButton::clicked, this,
                [this, field] { widgets::guarded([&] { stepInterval(field, -1); }); });
        auto* arrows = new QVBoxLayout;
        arrows->setSpacing(0);
        arrows->addWidget(up);
        arrows->addWidget(down);
        auto* line = new QHBoxLayout;
        line->addWidget(new QLabel(caption));
        line->addWidget(edit);
        line->addLayout(arrows);
        line->addWidget(new QLabel(QStringLiteral("dni")));
        line->addStretch(1);
        grid->addLayout(line, row++, 0, 1, 3);
    };

    grid->addWidget(new widgets::DbCheckBox(QStringLiteral("Przypominaj o archiwizacji bazy danych."), &settings_,
                                            QStringLiteral("Archiwizuj")),
                    row++, 0, 1, 3);
    interval(QStringLiteral("ArchiwizujCo"), QStringLiteral("Przypominaj co"));
    auto* archive = new widgets::DbEdit(&settings_, QStringLiteral("ArchiwizujKatalog"));
    auto* archiveBrowse = new QPushButton(QStringLiteral("..."));
    archiveBrowse->setFixedWidth(32);
    connect(archiveBrowse, &QPushButton::clicked, this,
            [this] { widgets::guarded([this] { browseArchiveDirectory(); }); });
    grid->addWidget(new QLabel(QStringLiteral("Katalog archiwum:")), row, 0);
    grid->addWidget(archive, row, 1);
    grid->addWidget(archiveBrowse, row++, 2);
    grid->addWidget(new widgets::DbCheckBox(QStringLiteral("Uruchamiaj wyszukiwanie wyposażenia podlegającego kontroli "
                                                           "metrologicznej"),
                                            &settings_, QStringLiteral("KontrolujWPB")),
                    row++, 0, 1, 3);
    interval(QStringLiteral("KontrolujWPBCo"), QStringLiteral("Wyszukuj co"));
    interval(QStringLiteral("KontrolujWPBNaOkres"),
             QStringLiteral("Wyszukuj wyposażenie którego termin kontroli upływa w ciągu najbliższych "));
    grid->setRowStretch(row, 1);
    return page;
}

QWidget* OptionsDialog::buildPasswordTab()
{
    auto* page = new QWidget;
    auto masked = [](const QString& hint) {
        auto* e = new QLineEdit;
        e->setEchoMode(QLineEdit::Password);
        e->setMaxLength(6);
        e->setToolTip(hint);
        return e;
    };
    current_ = masked(QStringLiteral("Aktualne hasło lub nic jeśli nie było hasła."));
    new_ = masked(QString());
    repeated_ = masked(QString());
    auto* check = new QPushButton(QStringLiteral("Sprawdź hasło"));
    check->setToolTip(QStringLiteral("Sprawdź poprawność hasła"));
    connect(check, &QPushButton::clicked, this, [this] { checkPassword(true); });
    auto* layout = new QGridLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Aktualne hasło lub nic jeśli nie było hasła:")), 0, 0);
    layout->addWidget(current_, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("Nowe hasło:")), 1, 0);
    layout->addWidget(new_, 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("Powtórz nowe hasło:")), 2, 0);
    layout->addWidget(repeated_, 2, 1);
    layout->addWidget(check, 3, 1);
    layout->setRowStretch(4, 1);
    return page;
}

void OptionsDialog::updateEnabled()
{
    const bool alias = tvx::settings().useAlias;
    const bool network = network_->isChecked();
    local_->setEnabled(!alias);
    network_->setEnabled(!alias);
    directory_->setEnabled(!alias && network);
    browse_->setEnabled(!alias && network);
}

void OptionsDialog::chooseNetwork(bool network)
{
    (network ? network_ : local_)->setChecked(true);
    tvx::settings().network = network;
    updateEnabled();
}

QString OptionsDialog::withoutTrailingSeparator(const QString& path)
{
    // A drive root such as "Z:\" is kept as "Z:"; the root "/" stays itself.
    if (path.size() > 1 && (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'))))
        return path.left(path.size() - 1);
    return path;
}

void OptionsDialog::browseDatabaseDirectory()
{
    const QString chosen = tvx::interaction().pickFolder(QStringLiteral("Wybierz folder:"), paths::home());
    if (!chosen.isEmpty())
        directory_->setText(withoutTrailingSeparator(chosen));
}

void OptionsDialog::browseArchiveDirectory()
{
    const QString chosen = tvx::interaction().pickFolder(QStringLiteral("Wybierz folder:"), paths::home());
    if (chosen.isEmpty())
        return;
    settings_.edit();
    settings_.field(QStringLiteral("ArchiwizujKatalog")).setValue(withoutTrailingSeparator(chosen));
}

void OptionsDialog::testConnection()
{
    // Reconnecting closes every dataset; a change typed in the record is kept.
    if (settings_.isEditing())
        settings_.post();
    settings_.close();
    const bool ok = db_.testConnection(network_->isChecked(), directory_->text(), tvx::settings().useAlias,
                                       tvx::interaction());
    directory_->setText(db_.databaseDirectory());
    if (!ok && network_->isChecked())
        chooseNetwork(false);
    if (db_.connection().isOpen()) {
        settings_.open();
        settings_.first();
    }
}

void OptionsDialog::openAdvanced()
{
    AdvancedSettingsDialog advanced(this);
    advanced.exec();
    updateEnabled();
}

void OptionsDialog::stepInterval(const QString& field, int delta)
{
    settings_.edit();
    const int value = settings_.field(field).asInteger();
    if (delta > 0)
        settings_.field(field).setValue(value + 1);
    else if (value >= 2)
        settings_.field(field).setValue(value - 1);
}

bool OptionsDialog::checkPassword(bool announce)
{
    switch (checkPasswordChange(tvx::settings().password, current_->text(), new_->text(), repeated_->text())) {
    case PasswordCheck::WrongCurrent:
        tvx::interaction().inform(QStringLiteral("Aktualne hasło jest niewłaściwe."));
        current_->clear();
        new_->clear();
        repeated_->clear();
        return false;
    case PasswordCheck::RepeatMismatch:
        tvx::interaction().inform(
            QStringLiteral("Nowe hasło i hasło powtórzone są różne. Wprowadź ponownie nowe hasło."));
        new_->clear();
        repeated_->clear();
        return false;
    case PasswordCheck::Passed:
        break;
    }
    if (announce)
        tvx::interaction().inform(QStringLiteral("Haslo poprawne"));
    return true;
}

void OptionsDialog::saveAndClose()
{
    if (settings_.isEditing()) {
        const int answer =
            tvx::interaction().komunikat(QString::fromUtf8(kSaveQuestion), Interaction::ThreeButtons, QStringLiteral("Tak"));
        if (answer == Interaction::First)
            settings_.post();
        else if (answer == Interaction::No)
            settings_.cancel();
        else
            return; // "Anuluj" (or the close box): back to the dialog, nothing saved
    }

    const QString ini = paths::iniFile();
    QString error;
    bool written = saveNetwork(ini, network_->isChecked(), &error);
    written = saveDatabaseDirectory(ini, directory_->text(), &error) && written;
    written = saveUseAlias(ini, tvx::settings().useAlias, &error) && written;
    if (!written)
        tvx::interaction().error(QStringLiteral("Nie udało się zapisać ustawień w pliku Tervenix.INI.\r") + error);

    if (current_->text().isEmpty() && new_->text().isEmpty() && repeated_->text().isEmpty()) {
        accept();
        return;
    }
    if (!checkPassword(false))
        return;
    if (!savePassword(ini, new_->text(), &error))
        tvx::interaction().error(QStringLiteral("Nie udało się zapisać hasła w pliku Tervenix.INI.\r") + error);
    accept();
}

void OptionsDialog::done(int result)
{
    // Closing by any means discards a change of the record that was not saved.
    settings_.cancel();
    settings_.close();
    QDialog::done(result);
}

} // namespace tvx::app
