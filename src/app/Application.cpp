#include "Application.h"

#include "platform/widgets/ErrorHandling.h"

namespace tvx::app {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    widgets::guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

} // namespace tvx::app
