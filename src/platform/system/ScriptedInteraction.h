#pragma once

#include "Interaction.h"

#include <QList>
#include <QQueue>
#include <QString>

namespace tvx {

/// A test double of Interaction: answers from a script, records every call.
/// An unscripted question is answered with `Closed` (or nothing chosen) and
/// still recorded, so a test sees exactly what the user would have seen.
class ScriptedInteraction : public Interaction {
public:
    struct Shown {
        enum class Kind { Komunikat, Message, PickDate, PickFolder, PickOpenFile, PickSaveFile, Shell };
        Kind kind;
        QString text; ///< message text, prompt or path
        int mode = 0; ///< dialog mode or BoxKind
        int helpContext = 0;
        QString caption; ///< first-button caption
    };

    ScriptedInteraction();
    ~ScriptedInteraction() override;

    /// Queued answers, consumed in order by the calls of their kind.
    void answerKomunikat(int answer) { komunikatAnswers_.enqueue(answer); }
    void answerDate(const QDate& date) { dates_.enqueue(date); }   ///< invalid date = cancelled
    void answerPath(const QString& path) { paths_.enqueue(path); } ///< folder and file pickers

    const QList<Shown>& shown() const { return shown_; }
    /// Only the texts of komunikat and message calls, in order.
    QStringList texts() const;
    void clear() { shown_.clear(); }

    int komunikat(const QString& text, Mode mode, const QString& firstCaption) override;
    void message(const QString& text, BoxKind kind, int helpContext) override;
    bool pickDate(const QDate& start, QDate& chosen) override;
    QString pickFolder(const QString& prompt, const QString& startDir) override;
    QString pickOpenFile(const QString& title, const QString& startPath, const QString& filter) override;
    QString pickSaveFile(const QString& title, const QString& proposedPath, const QString& filter) override;
    bool openWithShell(const QString& path) override;

private:
    QQueue<int> komunikatAnswers_;
    QQueue<QDate> dates_;
    QQueue<QString> paths_;
    QList<Shown> shown_;
    Interaction* previous_ = nullptr;
};

} // namespace tvx
