#include "ConsoleInteraction.h"

#include <QTextStream>

namespace tvx::cli {

int ConsoleInteraction::komunikat(const QString& text, Mode, const QString&)
{
    QTextStream(stderr) << QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')) << '\n';
    return Closed;
}

void ConsoleInteraction::message(const QString& text, BoxKind, int)
{
    QTextStream(stderr) << QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')) << '\n';
}

} // namespace tvx::cli
