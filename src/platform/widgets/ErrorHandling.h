#pragma once

#include <exception>
#include <functional>

/// Errors raised inside widget slots. Qt's event loop must never see an
/// exception, so every user action of a data-aware control runs through
/// `guarded`, and whatever the data layer throws ends in one process-wide
/// handler. The application installs its error reporter there (the Polish
/// message sequence); tests install a recorder.
namespace tvx::widgets {

using ErrorHandler = std::function<void(const std::exception&)>;

/// Installs the process-wide handler; an empty function restores the default,
/// which shows the error's text through the Interaction service.
void setErrorHandler(ErrorHandler handler);

/// Hands an error to the installed handler. Never throws: a handler that
/// fails itself is logged, because there is nobody left to tell.
void handleError(const std::exception& error);

/// Runs `f`; any std::exception it throws goes to handleError. True when `f`
/// finished without an exception, so a caller can stop a sequence that failed.
template <class F> bool guarded(F&& f)
{
    try {
        std::forward<F>(f)();
        return true;
    } catch (const std::exception& e) {
        handleError(e);
        return false;
    }
}

} // namespace tvx::widgets
