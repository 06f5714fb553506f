#include "QtInteraction.h"

#include "CalendarPicker.h"
#include "FileDialogDates.h"
#include "TKomunikat.h"
#include "platform/system/HelpTopics.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace tvx::widgets {

QWidget* QtInteraction::dialogParent()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

int QtInteraction::komunikat(const QString& text, Mode mode, const QString& firstCaption)
{
    return TKomunikat::ask(dialogParent(), text, int(mode), firstCaption);
}

bool QtInteraction::warnYesNo(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Ostrzeżenie"), TKomunikat::displayedText(text),
                    QMessageBox::NoButton, dialogParent());
    box.setTextFormat(Qt::PlainText);
    QPushButton* yes = box.addButton(QStringLiteral("Yes"), QMessageBox::YesRole);
    yes->setObjectName(QStringLiteral("yesButton"));
    QPushButton* no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
    no->setObjectName(QStringLiteral("noButton"));
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

void QtInteraction::message(const QString& text, BoxKind kind, int helpContext)
{
    QMessageBox box(dialogParent());
    switch (kind) {
    case BoxKind::Information:
        box.setIcon(QMessageBox::Information);
        box.setWindowTitle(QStringLiteral("Informacja"));
        break;
    case BoxKind::Warning:
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(QStringLiteral("Ostrzeżenie"));
        break;
    case BoxKind::Error:
        box.setIcon(QMessageBox::Critical);
        box.setWindowTitle(QStringLiteral("Błąd"));
        break;
    }
    box.setTextFormat(Qt::PlainText);
    box.setText(TKomunikat::displayedText(text));
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    ok->setObjectName(QStringLiteral("okButton"));
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    // "Pomoc" explains the message and brings the user back to it; a topic
    // without an explanation gets no button rather than a dead one.
    const QString explanation = help::topicText(helpContext);
    QPushButton* help = nullptr;
    if (!explanation.isEmpty()) {
        help = box.addButton(QStringLiteral("Pomoc"), QMessageBox::HelpRole);
        help->setObjectName(QStringLiteral("helpButton"));
    }
    for (;;) {
        box.exec();
        if (!help || box.clickedButton() != help)
            break;
        QMessageBox topic(QMessageBox::Information, QStringLiteral("Pomoc"), TKomunikat::displayedText(explanation),
                          QMessageBox::NoButton, &box);
        topic.setObjectName(QStringLiteral("helpTopic"));
        topic.setTextFormat(Qt::PlainText);
        QPushButton* back = topic.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        back->setObjectName(QStringLiteral("okButton"));
        topic.setDefaultButton(back);
        topic.setEscapeButton(back);
        topic.exec();
    }
}

bool QtInteraction::pickDate(const QDate& start, QDate& chosen)
{
    return CalendarPicker::pick(dialogParent(), start, chosen);
}

namespace {

/// Qt's own file dialog (the desktop's may speak another language) with the
/// program's dates; the chosen path, or empty when cancelled.
QString runFileDialog(QFileDialog::FileMode mode, QFileDialog::AcceptMode accept, const QString& title,
                      const QString& start, const QString& filter)
{
    QFileDialog dialog(QtInteraction::dialogParent(), title, start, filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new FileDialogDates(&dialog));
    dialog.setFileMode(mode);
    dialog.setAcceptMode(accept);
    if (mode == QFileDialog::Directory)
        dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString QtInteraction::pickFolder(const QString& prompt, const QString& startDir)
{
    return runFileDialog(QFileDialog::Directory, QFileDialog::AcceptOpen, prompt, startDir, {});
}

QString QtInteraction::pickOpenFile(const QString& title, const QString& startPath, const QString& filter)
{
    return runFileDialog(QFileDialog::ExistingFile, QFileDialog::AcceptOpen, title, startPath, filter);
}

QString QtInteraction::pickSaveFile(const QString& title, const QString& proposedPath, const QString& filter)
{
    return runFileDialog(QFileDialog::AnyFile, QFileDialog::AcceptSave, title, proposedPath, filter);
}

bool QtInteraction::openWithShell(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace tvx::widgets
