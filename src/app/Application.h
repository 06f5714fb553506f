#pragma once

#include <QApplication>

namespace tvx::app {

/// The application object. An exception that escapes an event handler is
/// handed to the program's error reporter instead of ending the program.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace tvx::app
