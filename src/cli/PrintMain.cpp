// tervenix-cli-print: the command line's "print", which lays printouts out
// with fonts and Qt's widgets; tervenix-cli hands "print" over to it.
#include "ConsoleInteraction.h"
#include "PrintCommand.h"
#include "platform/print/ShippedFonts.h"
#include "platform/system/SystemFiles.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char** argv)
{
    // Fonts need a GUI application, never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    tvx::sys::prepareStandardStreams();
    QApplication app(argc, argv);
    tvx::print::registerShippedFonts();
    tvx::cli::ConsoleInteraction console;
    tvx::setInteraction(&console);
    return tvx::cli::runPrintCommand(QCoreApplication::arguments().mid(1));
}
