#pragma once

#include "Report.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace tvx::print {

class TWydruk;

/// The way from a print command to the preview, the same for every printout:
///
///  1. progress 5;
///  2. if a preview is open: the message "Zamknij formularz z poprzednim
///     podglądem wydruku", and nothing else (the open preview stays as it is);
///  3. progress 10, the preview is created, 20, the report is created, 40, it
///     is laid out, 75, the pages are attached to the preview, 85, the title
///     is shown, 95;
///  4. the preview is shown, maximised and modal;
///  5. the report and the preview are destroyed;
///  6. the progress ends (also after step 2, and when a step throws).
///
///     PrintPath().run([&] {
///         auto report = std::make_unique<Report>(QStringLiteral("Karta pomiarowa"));
///         ... bands ...
///         return report;
///     });
class PrintPath {
public:
    using ReportFactory = std::function<std::unique_ptr<Report>()>;

    /// What the path tells its surroundings. The main window installs them once
    /// with setDefaultHooks: its status-bar progress bar is created at the first
    /// `progress` and destroyed at `finished`.
    struct Hooks {
        std::function<void(int percent)> progress;
        std::function<void()> finished;
        /// Shows the preview and returns when it is closed. Unset: maximised and
        /// modal (exec). Tests set it to work the preview and close it.
        std::function<void(TWydruk& preview)> show;
        /// The window the preview belongs to (the main window).
        QPointer<QWidget> owner;
    };

    static void setDefaultHooks(Hooks hooks);
    static const Hooks& defaultHooks();

    /// A path with the default hooks, or with its own.
    PrintPath();
    explicit PrintPath(Hooks hooks);

    /// Runs the path for the report `makeReport` creates (a null report ends the
    /// path quietly, for a printout that finds nothing to print). False when a
    /// preview was already open or no report was made; exceptions of the report
    /// pass through after the progress has ended.
    bool run(const ReportFactory& makeReport);

private:
    void step(int percent) const;

    Hooks hooks_;
};

} // namespace tvx::print
