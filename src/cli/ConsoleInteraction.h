#pragma once

#include "platform/system/Interaction.h"

namespace tvx::cli {

/// The command line has nobody to ask: messages go to standard error,
/// questions are answered as if the dialog was closed, pickers choose nothing.
class ConsoleInteraction : public Interaction {
public:
    int komunikat(const QString& text, Mode mode, const QString& firstCaption) override;
    void message(const QString& text, BoxKind kind, int helpContext) override;
    bool pickDate(const QDate&, QDate&) override { return false; }
    QString pickFolder(const QString&, const QString&) override { return {}; }
    QString pickOpenFile(const QString&, const QString&, const QString&) override { return {}; }
    QString pickSaveFile(const QString&, const QString&, const QString&) override { return {}; }
    bool openWithShell(const QString&) override { return false; }
};

} // namespace tvx::cli
