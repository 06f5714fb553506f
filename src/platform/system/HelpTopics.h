#pragma once

#include <QString>

/// The help topics a message box can offer through its "Pomoc" button: the
/// number a message carries (Interaction::message's helpContext) and the
/// explanation the button shows.
namespace tvx::help {

inline constexpr int DataFormat = 10400;     ///< a value typed in a wrong format
inline constexpr int RequiredFields = 10310; ///< a record posted with a required field empty
inline constexpr int ReadOnlyData = 10330;   ///< a change of data that may not be changed

/// The explanation of `topic`, in Polish; empty for a topic without one (the
/// box then shows no "Pomoc" button).
QString topicText(int topic);

} // namespace tvx::help
