#pragma once

#include "platform/system/Interaction.h"

class QWidget;

namespace tvx::widgets {

/// The Interaction service of the running program: the real dialogs. The
/// three-button question is TKomunikat, the calendar CalendarPicker; message boxes,
/// file and folder pickers and shell open use Qt's. Dialogs are parented to
/// the window the user is working in. This is the only class of the program
/// that uses QMessageBox, QFileDialog or QDesktopServices.
class QtInteraction : public Interaction {
public:
    int komunikat(const QString& text, Mode mode, const QString& firstCaption) override;
    bool warnYesNo(const QString& text) override;
    /// A box with "OK", captioned "Informacja", "Ostrzeżenie" or "Błąd";
    /// with a help context it also has "Pomoc", which only closes the box
    /// while help contexts have no viewer.
    void message(const QString& text, BoxKind kind, int helpContext) override;
    bool pickDate(const QDate& start, QDate& chosen) override;
    QString pickFolder(const QString& prompt, const QString& startDir) override;
    QString pickOpenFile(const QString& title, const QString& startPath, const QString& filter) override;
    QString pickSaveFile(const QString& title, const QString& proposedPath, const QString& filter) override;
    /// Opens the file with the desktop's associated application; false when
    /// the desktop could not start one.
    bool openWithShell(const QString& path) override;

    /// The window dialogs are parented to: the open modal dialog, else the active window.
    static QWidget* dialogParent();
};

} // namespace tvx::widgets
