#include "PrintPath.h"

#include "ReportLayout.h"
#include "TWydruk.h"
#include "platform/system/Interaction.h"

namespace tvx::print {

namespace {

PrintPath::Hooks& defaults()
{
    static PrintPath::Hooks hooks;
    return hooks;
}

void showMaximisedModal(TWydruk& preview)
{
    preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
    preview.exec();
}

} // namespace

void PrintPath::setDefaultHooks(Hooks hooks)
{
    defaults() = std::move(hooks);
}

const PrintPath::Hooks& PrintPath::defaultHooks()
{
    return defaults();
}

PrintPath::PrintPath() : hooks_(defaults()) {}

PrintPath::PrintPath(Hooks hooks) : hooks_(std::move(hooks)) {}

void PrintPath::step(int percent) const
{
    if (hooks_.progress)
        hooks_.progress(percent);
}

bool PrintPath::run(const ReportFactory& makeReport)
{
    step(5);
    struct EndProgress {
        const Hooks& hooks;
        ~EndProgress()
        {
            if (hooks.finished)
                hooks.finished();
        }
    } end{hooks_};

    if (TWydruk::current()) {
        tvx::interaction().message(QStringLiteral("Zamknij formularz z poprzednim podglądem wydruku"));
        return false;
    }
    step(10);
    auto preview = std::make_unique<TWydruk>(hooks_.owner.data());
    step(20);
    std::unique_ptr<Report> report = makeReport();
    if (!report)
        return false;
    step(40);
    PreparedReport prepared = ReportLayout::prepare(*report);
    step(75);
    preview->setReport(std::move(prepared));
    step(85);
    preview->showTitle();
    step(95);
    if (hooks_.show)
        hooks_.show(*preview);
    else
        showMaximisedModal(*preview);
    report.reset();
    preview.reset();
    return true;
}

} // namespace tvx::print
