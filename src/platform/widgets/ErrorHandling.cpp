#include "ErrorHandling.h"

#include "platform/system/Interaction.h"

#include <QString>
#include <QtGlobal>

namespace tvx::widgets {

namespace {

ErrorHandler& installed()
{
    static ErrorHandler handler;
    return handler;
}

void showPlainly(const std::exception& error)
{
    interaction().error(QString::fromUtf8(error.what()));
}

} // namespace

void setErrorHandler(ErrorHandler handler)
{
    installed() = std::move(handler);
}

void handleError(const std::exception& error)
{
    try {
        if (installed())
            installed()(error);
        else
            showPlainly(error);
    } catch (const std::exception& failure) {
        qWarning("Error handler failed (%s) while reporting: %s", failure.what(), error.what());
    } catch (...) {
        qWarning("Error handler failed while reporting: %s", error.what());
    }
}

} // namespace tvx::widgets
