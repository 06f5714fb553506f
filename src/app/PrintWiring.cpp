#include "PrintWiring.h"

#include "MainWindow.h"
#include "platform/print/PrintPath.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProgressBar>

namespace tvx::app {

void wirePrintPath(MainWindow& window)
{
    // The hooks outlive no window: a closed window leaves them doing nothing.
    const QPointer<QProgressBar> bar = window.progressBar();
    print::PrintPath::Hooks hooks;
    hooks.owner = &window;
    hooks.progress = [bar](int percent) {
        if (!bar)
            return;
        bar->setValue(percent);
        bar->show();
        // The command runs to its end in this handler: let the bar paint now.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    hooks.finished = [bar] {
        if (!bar)
            return;
        bar->hide();
        bar->setValue(0);
    };
    print::PrintPath::setDefaultHooks(std::move(hooks));
}

} // namespace tvx::app
