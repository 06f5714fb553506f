#include "ParadoxImportDialog.h"

#include "db/DatabaseArchive.h"
#include "db/DatabaseModule.h"
#include "import/ParadoxImport.h"
#include "platform/system/Interaction.h"
#include "platform/system/Paths.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tvx::app {

namespace {

const char* const kSteps =
    "1. Wskaż katalog z tabelami Paradox laboratorium (pliki .DB razem z plikami .MB).\n"
    "2. Wskaż folder, w którym powstanie nowa baza danych (plik Tervenix.sqlite); baza, w której są już "
    "dane, nie zostanie zmieniona.\n"
    "3. Naciśnij „Importuj” i przeczytaj raport.\n"
    "4. Aby pracować na zaimportowanych danych, przywróć bazę danych z tego folderu poleceniem „Przywróć”.";

} // namespace

ParadoxImportDialog::ParadoxImportDialog(db::DatabaseModule& database, QWidget* parent)
    : QDialog(parent), db_(database)
{
    setObjectName(QStringLiteral("ParadoxImportDialog"));
    setWindowTitle(QStringLiteral("Import danych z tabel Paradox."));
    auto* steps = new QLabel(QString::fromUtf8(kSteps));
    steps->setWordWrap(true);
    auto* form = new QFormLayout;
    const auto folderRow = [this](QLineEdit*& edit, const QString& name) {
        edit = new QLineEdit;
        edit->setObjectName(name);
        auto* browse = new QPushButton(QStringLiteral("..."));
        browse->setObjectName(name + QStringLiteral("Browse"));
        browse->setFixedWidth(32);
        QLineEdit* into = edit;
        connect(browse, &QPushButton::clicked, this, [this, into] { choose(into); });
        auto* row = new QHBoxLayout;
        row->addWidget(edit);
        row->addWidget(browse);
        return row;
    };
    form->addRow(QStringLiteral("Katalog tabel Paradox:"), folderRow(source_, QStringLiteral("source")));
    form->addRow(QStringLiteral("Nowa baza danych w folderze:"),
                 folderRow(target_, QStringLiteral("target")));
    report_ = new QPlainTextEdit;
    report_->setReadOnly(true);
    progress_ = new QProgressBar;
    progress_->setRange(0, 100);
    progress_->setValue(0);
    action_ = new QPushButton(QStringLiteral("Importuj"));
    action_->setObjectName(QStringLiteral("action"));
    connect(action_, &QPushButton::clicked, this, [this] { run(); });
    auto* close = new QPushButton(QStringLiteral("&Zamknij"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(action_);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(steps);
    layout->addLayout(form);
    layout->addWidget(report_, 1);
    layout->addLayout(buttons);
    layout->addWidget(progress_);
    resize(640, 480);
}

void ParadoxImportDialog::choose(QLineEdit* into)
{
    QString chosen = interaction().pickFolder(QStringLiteral("Wybierz folder:"),
                                              into->text().isEmpty() ? paths::home() : into->text());
    if (chosen.size() > 1 && (chosen.endsWith(QLatin1Char('/')) || chosen.endsWith(QLatin1Char('\\'))))
        chosen.chop(1);
    if (!chosen.isEmpty())
        into->setText(chosen);
}

bool ParadoxImportDialog::run()
{
    const QString source = source_->text().trimmed();
    const QString target = target_->text().trimmed();
    if (source.isEmpty()) {
        interaction().inform(QStringLiteral("Określ katalog, w którym znajdują się tabele Paradox."));
        return false;
    }
    if (target.isEmpty()) {
        interaction().inform(QStringLiteral("Określ folder, w którym ma powstać nowa baza danych."));
        return false;
    }
    if (!QDir().mkpath(target)) {
        interaction().error(QStringLiteral("Nie można utworzyć folderu %1.").arg(target));
        return false;
    }
    const QString file = db::archiveFileIn(target);
    if (QDir(QFileInfo(file).absolutePath()) == QDir(QFileInfo(db_.connection().filePath()).absolutePath())) {
        interaction().inform(
            QStringLiteral("Wskaż inny folder niż folder bazy danych, na której pracuje program."));
        return false;
    }
    action_->setEnabled(false);
    progress_->setValue(0);
    report_->clear();
    const import::ImportReport report = import::importParadoxToFile(
        source, file, db_.schema(), db_.links(), [this](const QString&, int index, int count) {
            progress_->setValue(count > 0 ? index * 100 / count : 100);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    report_->setPlainText(report.lines().join(QLatin1Char('\n')));
    action_->setEnabled(true);
    if (report.refused) {
        progress_->setValue(0);
        interaction().error(
            QStringLiteral("Import nie został wykonany: %1\rBaza danych nie została zmieniona.")
                .arg(report.refusal));
        return false;
    }
    progress_->setValue(100);
    QString text = QStringLiteral("Import zakończony. Zaimportowano wierszy: %1.").arg(report.rowsImported());
    if (!report.complete())
        text += QStringLiteral("\rNie wszystkie dane zostały przeniesione; raport wymienia je z powodami.");
    text += QStringLiteral("\rNowa baza danych: %1.\rAby na niej pracować, przywróć bazę danych z folderu %2 "
                           "poleceniem „Przywróć”.")
                .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(target));
    interaction().inform(text);
    return true;
}

} // namespace tvx::app
