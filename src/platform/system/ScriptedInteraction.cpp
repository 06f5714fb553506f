#include "ScriptedInteraction.h"

namespace tvx {

namespace {
// The service that was installed before, restored when the double goes away.
Interaction* currentOrNull()
{
    try {
        return &interaction();
    } catch (...) {
        return nullptr;
    }
}
} // namespace

ScriptedInteraction::ScriptedInteraction() : previous_(currentOrNull())
{
    setInteraction(this);
}

ScriptedInteraction::~ScriptedInteraction()
{
    setInteraction(previous_);
}

QStringList ScriptedInteraction::texts() const
{
    QStringList out;
    for (const Shown& s : shown_)
        if (s.kind == Shown::Kind::Komunikat || s.kind == Shown::Kind::Message)
            out << s.text;
    return out;
}

int ScriptedInteraction::komunikat(const QString& text, Mode mode, const QString& firstCaption)
{
    shown_.append({Shown::Kind::Komunikat, text, int(mode), 0, firstCaption});
    return komunikatAnswers_.isEmpty() ? Closed : komunikatAnswers_.dequeue();
}

void ScriptedInteraction::message(const QString& text, BoxKind kind, int helpContext)
{
    shown_.append({Shown::Kind::Message, text, int(kind), helpContext, {}});
}

bool ScriptedInteraction::pickDate(const QDate& start, QDate& chosen)
{
    shown_.append({Shown::Kind::PickDate, start.toString(Qt::ISODate), 0, 0, {}});
    if (dates_.isEmpty())
        return false;
    const QDate d = dates_.dequeue();
    if (!d.isValid())
        return false;
    chosen = d;
    return true;
}

QString ScriptedInteraction::pickFolder(const QString& prompt, const QString&)
{
    shown_.append({Shown::Kind::PickFolder, prompt, 0, 0, {}});
    return paths_.isEmpty() ? QString() : paths_.dequeue();
}

QString ScriptedInteraction::pickOpenFile(const QString& title, const QString&, const QString&)
{
    shown_.append({Shown::Kind::PickOpenFile, title, 0, 0, {}});
    return paths_.isEmpty() ? QString() : paths_.dequeue();
}

QString ScriptedInteraction::pickSaveFile(const QString& title, const QString&, const QString&)
{
    shown_.append({Shown::Kind::PickSaveFile, title, 0, 0, {}});
    return paths_.isEmpty() ? QString() : paths_.dequeue();
}

bool ScriptedInteraction::openWithShell(const QString& path)
{
    shown_.append({Shown::Kind::Shell, path, 0, 0, {}});
    return true;
}

} // namespace tvx
