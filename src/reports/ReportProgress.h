#pragma once

#include <QString>

#include <functional>

namespace tvx::reports {

/// What an assembly run reports as it goes; every callback is optional.
struct ReportProgress {
    std::function<void(const QString& stage)> stageStarted; ///< a new row of the progress list
    std::function<void()> stageDone;                        ///< the last row is "Gotowe"
    std::function<void(int percent)> percent;               ///< 0 to 100
};

} // namespace tvx::reports
