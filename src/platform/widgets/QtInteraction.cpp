#include "QtInteraction.h"

#include "CalendarPicker.h"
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

QString QtInteraction::pickFolder(const QString& prompt, const QString& startDir)
{
    return QFileDialog::getExistingDirectory(dialogParent(), prompt, startDir);
}

QString QtInteraction::pickOpenFile(const QString& title, const QString& startPath, const QString& filter)
{
    return QFileDialog::getOpenFileName(dialogParent(), title, startPath, filter);
}

QString QtInteraction::pickSaveFile(const QString& title, const QString& proposedPath, const QString& filter)
{
    return QFileDialog::getSaveFileName(dialogParent(), title, proposedPath, filter);
}

bool QtInteraction::openWithShell(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace tvx::widgets
