#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace tvx {

/// Every exchange with the user that a test must control goes through this
/// service: the three-button dialog, message boxes, pickers, shell open.
/// Production installs the real dialogs; tests install ScriptedInteraction.
class Interaction {
public:
    /// Result codes of the three-button dialog.
    enum Answer { First = 1, No = 2, Cancel = 3, Closed = 4 };
    /// Buttons shown by the three-button dialog.
    enum Mode { ThreeButtons = 0, FirstOnly = 1, FirstAndNo = 2 };

    enum class BoxKind { Information, Warning, Error };

    virtual ~Interaction() = default;

    /// The dialog "Komunikat": text, mode, caption of the first button ("Tak", "O.K." ...).
    virtual int komunikat(const QString& text, Mode mode, const QString& firstCaption) = 0;

    /// A standard warning dialog with the buttons "Yes" and "No", for the
    /// questions whose text names those buttons; true on "Yes". Without a
    /// dialog of its own an implementation asks the three-button dialog with
    /// "Yes" as its first button.
    virtual bool warnYesNo(const QString& text)
    {
        return komunikat(text, FirstAndNo, QStringLiteral("Yes")) == First;
    }

    /// A plain message box with an OK button, and a "Pomoc" button when
    /// helpContext is a help topic (HelpTopics.h): it shows the topic's
    /// explanation and then the message again.
    virtual void message(const QString& text, BoxKind kind = BoxKind::Information, int helpContext = 0) = 0;

    /// The calendar picker, positioned on `start`; false when nothing was chosen.
    virtual bool pickDate(const QDate& start, QDate& chosen) = 0;

    /// The folder picker; an empty string when cancelled.
    virtual QString pickFolder(const QString& prompt, const QString& startDir) = 0;

    /// The file pickers; `filter` as in "Dokumenty RTF (*.rtf)". Empty when cancelled.
    virtual QString pickOpenFile(const QString& title, const QString& startPath, const QString& filter) = 0;
    virtual QString pickSaveFile(const QString& title, const QString& proposedPath,
                                 const QString& filter) = 0;

    /// Opens a document with the application the desktop associates with it.
    virtual bool openWithShell(const QString& path) = 0;

    /// Shorthands for the common questions.
    bool askYesNo(const QString& text) { return komunikat(text, FirstAndNo, QStringLiteral("Tak")) == First; }
    void inform(const QString& text) { message(text, BoxKind::Information); }
    void error(const QString& text, int helpContext = 0) { message(text, BoxKind::Error, helpContext); }
};

/// The process-wide service. The application installs it at start; tests
/// install a scripted one. Never null after `setInteraction`.
Interaction& interaction();
void setInteraction(Interaction* service);

} // namespace tvx
