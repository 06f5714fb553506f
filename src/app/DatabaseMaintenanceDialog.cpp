#include "DatabaseMaintenanceDialog.h"

#include "OpenDocument.h"
#include "db/DatabaseArchive.h"
#include "db/DatabaseModule.h"
#include "platform/system/Interaction.h"
#include "platform/system/Paths.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tvx::app {

namespace {

using Operation = DatabaseMaintenanceDialog::Operation;

struct Texts {
    const char* objectName;
    const char* caption;
    const char* action;
};

Texts textsOf(Operation o)
{
    switch (o) {
    case Operation::Archive:
        return {"TForm3", "Archiwizacja (kopiowanie) bazy danych.", "Kopiuj"};
    case Operation::Restore:
        return {"TForm119", "Przywróć bazę danych z kopii.", "Przywróć"};
    case Operation::Repair:
        return {"TForm121", "Naprawa bazy danych.", "Napraw"};
    case Operation::Pack:
        return {"TForm123", "Pakowanie tabel bazy danych.", "Pakuj"};
    }
    return {"", "", ""};
}

const char* const kSteps =
    "1. Upewnij się, że inni użytkownicy w sieci nie pracują z bazą danych (przywracanie, naprawa i pakowanie "
    "wymagają bazy na wyłączność; kopię można wykonać w czasie pracy innych).\n"
    "2. Wskaż folder kopii bazy danych (dotyczy kopiowania i przywracania).\n"
    "3. Naciśnij przycisk polecenia i poczekaj na komunikat o zakończeniu.\n"
    "Przy połączeniu przez alias QuTervenix miejsce bazy danych określa okno opcji programu.";

QString megabytes(qint64 bytes)
{
    return QLocale(QLocale::Polish).toString(double(bytes) / (1024.0 * 1024.0), 'f', 1) + QStringLiteral(" MB");
}

} // namespace

DatabaseMaintenanceDialog::DatabaseMaintenanceDialog(db::DatabaseModule& database, Operation operation, QWidget* parent)
    : QDialog(parent), db_(database), operation_(operation)
{
    const Texts texts = textsOf(operation);
    setObjectName(QString::fromLatin1(texts.objectName));
    setWindowTitle(QString::fromUtf8(texts.caption));

    auto* steps = new QLabel(QString::fromUtf8(kSteps));
    steps->setWordWrap(true);
    auto* form = new QFormLayout;
    const QString where = db_.databaseDirectory().isEmpty() ? db_.connection().filePath()
                                                            : QDir::toNativeSeparators(db_.databaseDirectory());
    auto* source = new QLineEdit(where);
    source->setReadOnly(true);
    source->setEnabled(false);
    const bool needsFolder = operation == Operation::Archive || operation == Operation::Restore;
    if (needsFolder) {
        location_ = new QLineEdit(db_.archiveFolder());
        location_->setReadOnly(true);
        // Chosen with "..." only: it looks like a field that is not typed into and takes no focus.
        location_->setFocusPolicy(Qt::NoFocus);
        QPalette shown = location_->palette();
        shown.setColor(QPalette::Base, shown.color(QPalette::Window));
        location_->setPalette(shown);
        auto* browse = new QPushButton(QStringLiteral("..."));
        browse->setObjectName(QStringLiteral("browse"));
        browse->setFixedWidth(32);
        connect(browse, &QPushButton::clicked, this, &DatabaseMaintenanceDialog::chooseFolder);
        auto* row = new QHBoxLayout;
        row->addWidget(location_);
        row->addWidget(browse);
        if (operation == Operation::Archive) {
            form->addRow(QStringLiteral("Kopiuj z:"), source);
            form->addRow(QStringLiteral("Kopiuj do:"), row);
        } else {
            form->addRow(QStringLiteral("Lokalizacja kopii bazy danych:"), row);
        }
    } else {
        form->addRow(QStringLiteral("Baza danych:"), source);
    }
    files_ = new QListWidget;
    files_->setEnabled(false);
    files_->setMaximumHeight(70);
    progress_ = new QProgressBar;
    progress_->setRange(0, 100);
    progress_->setValue(0);

    action_ = new QPushButton(QString::fromUtf8(texts.action));
    action_->setObjectName(QStringLiteral("action"));
    connect(action_, &QPushButton::clicked, this, [this] { run(); });
    auto* help = new QPushButton(QStringLiteral("Pomoc"));
    connect(help, &QPushButton::clicked, this,
            [] { openDocument(paths::helpDocument(QStringLiteral("ZabezpieczenieDanych.pdf"))); });
    auto* close = new QPushButton(QStringLiteral("&Zamknij"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(action_);
    buttons->addStretch(1);
    buttons->addWidget(help);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(steps);
    layout->addLayout(form);
    layout->addWidget(files_);
    layout->addLayout(buttons);
    layout->addWidget(progress_);
    resize(560, sizeHint().height());
    showFiles();
}

void DatabaseMaintenanceDialog::showFiles()
{
    files_->clear();
    if (operation_ == Operation::Restore) {
        const QString archive = location_->text().isEmpty() ? QString() : db::archiveFileIn(location_->text());
        if (!archive.isEmpty() && QFileInfo::exists(archive))
            files_->addItem(QFileInfo(archive).fileName());
        return;
    }
    files_->addItem(db_.databaseDirectory().isEmpty() ? db_.connection().filePath()
                                                      : QString::fromLatin1(db::kDatabaseFileName));
}

void DatabaseMaintenanceDialog::chooseFolder()
{
    QString chosen = interaction().pickFolder(QStringLiteral("Wybierz folder:"), paths::home());
    if (chosen.isEmpty())
        return;
    if (chosen.size() > 1 && (chosen.endsWith(QLatin1Char('/')) || chosen.endsWith(QLatin1Char('\\'))))
        chosen.chop(1);
    if (operation_ == Operation::Restore && !QFileInfo::exists(db::archiveFileIn(chosen))) {
        location_->clear();
        showFiles();
        interaction().inform(QStringLiteral("W podanej lokalizacji nie ma tabel bazy danych."));
        return;
    }
    location_->setText(chosen);
    showFiles();
}

void DatabaseMaintenanceDialog::setProgress(int percent)
{
    progress_->setValue(percent);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool DatabaseMaintenanceDialog::run()
{
    progress_->setValue(0);
    action_->setEnabled(false);
    bool done = false;
    switch (operation_) {
    case Operation::Archive:
        done = archive();
        break;
    case Operation::Restore:
        done = restore();
        break;
    case Operation::Repair:
        done = repair();
        break;
    case Operation::Pack:
        done = pack();
        break;
    }
    action_->setEnabled(true);
    return done;
}

bool DatabaseMaintenanceDialog::archive()
{
    if (location_->text().trimmed().isEmpty()) {
        interaction().inform(QStringLiteral("Określ miejsce do którego chcesz skopiować tabele."));
        return false;
    }
    QString dateNotRecorded;
    try {
        db_.archive(
            location_->text(), [this](int p) { setProgress(p); }, &dateNotRecorded);
    } catch (const std::exception& e) {
        interaction().error(QStringLiteral("Wystąpił błąd podczas kopiowania tabel. Tabela %1\r"
                                           "Sprawdź czy inni użytkownicy w sieci nie korzystają z programu.\r\r%2")
                                .arg(QString::fromLatin1(db::kDatabaseFileName), QString::fromUtf8(e.what())));
        return false;
    }
    interaction().inform(QStringLiteral("Baza danych została skopiowana."));
    if (!dateNotRecorded.isEmpty())
        interaction().message(dateNotRecorded, Interaction::BoxKind::Warning);
    return true;
}

bool DatabaseMaintenanceDialog::restore()
{
    const QString folder = location_->text();
    if (!folder.isEmpty() && !QFileInfo::exists(db::archiveFileIn(folder))) {
        location_->clear();
        showFiles();
        interaction().inform(QStringLiteral("W podanej lokalizacji nie ma tabel bazy danych."));
        return false;
    }
    if (folder.isEmpty()) {
        interaction().inform(QStringLiteral("Określ miejsce w którym znajdują się kopia bazy danych."));
        return false;
    }
    if (!interaction().askYesNo(QStringLiteral(
            "Czy jesteś pewien że chcesz odtworzyć bazę danych z kopii.\rWykonanie tej czynności spowoduje "
            "zastąpienie zbiorów bazy danych przez kopie podaną w „Lokalizacja kopii bazy danych\" stare zbiory "
            "danych zostaną utracone bezpowrotnie.")))
        return false;
    if (!interaction().askYesNo(QStringLiteral("Czy jesteś pewien że chcesz przywrócić kopie bazy danych "
                                               "(oryginalne dane zostaną utracone i zastąpione kopią ).")))
        return false;
    try {
        db_.restore(db::archiveFileIn(folder), [this](int p) { setProgress(p); });
    } catch (const std::exception& e) {
        interaction().error(QString::fromUtf8(e.what()));
        return false;
    }
    interaction().inform(QStringLiteral("Kopia została przywrócona."));
    return true;
}

bool DatabaseMaintenanceDialog::repair()
{
    QStringList findings;
    try {
        findings = db_.repair([this](int p) { setProgress(p); });
    } catch (const std::exception& e) {
        interaction().error(QStringLiteral("Wystąpił błąd podczas naprawy / restrukturyzacji tabeli:\r%1\r"
                                           "Naprawa bazy danych nie powiodła się.\r\r%2")
                                .arg(QString::fromLatin1(db::kDatabaseFileName), QString::fromUtf8(e.what())));
        return false;
    }
    QString text = QStringLiteral("Naprawa / restrukturyzacja bazy danych zakończona.");
    if (findings == QStringList{QStringLiteral("ok")})
        text += QStringLiteral("\r\rSprawdzenie spójności bazy danych nie wykazało błędów; indeksy przebudowano.");
    else if (!findings.isEmpty())
        text += QStringLiteral("\r\rSprawdzenie spójności bazy danych wykazało:\r") +
                findings.mid(0, 20).join(QLatin1Char('\r')) +
                QStringLiteral("\rIndeksy przebudowano. Jeśli błędy pozostały, przywróć bazę z kopii.");
    else
        text += QStringLiteral("\r\rIndeksy przebudowano.");
    interaction().inform(text);
    return true;
}

bool DatabaseMaintenanceDialog::pack()
{
    std::pair<qint64, qint64> sizes;
    try {
        sizes = db_.pack([this](int p) { setProgress(p); });
    } catch (const std::exception& e) {
        interaction().error(QStringLiteral("Wystąpił błąd podczas naprawy / restrukturyzacji tabeli:\r%1\r"
                                           "Naprawa bazy danych nie powiodła się.\r\r%2")
                                .arg(QString::fromLatin1(db::kDatabaseFileName), QString::fromUtf8(e.what())));
        return false;
    }
    interaction().inform(QStringLiteral("Pakowanie tabel bazy danych zakończone.\r\rRozmiar bazy danych: przed "
                                        "pakowaniem %1, po pakowaniu %2 (odzyskano %3).")
                             .arg(megabytes(sizes.first), megabytes(sizes.second),
                                  megabytes(std::max<qint64>(0, sizes.first - sizes.second))));
    return true;
}

} // namespace tvx::app
