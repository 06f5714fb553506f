#pragma once

#include <QString>

namespace tvx::app {

/// Outcome of the password check of the options dialog.
enum class PasswordCheck {
    Passed,
    WrongCurrent,   ///< the current password typed does not match the stored one
    RepeatMismatch, ///< the new password and its repetition differ
};

/// The current password must match the stored one exactly (letter case
/// counts; both empty when there was none), and the new one must be typed
/// twice the same. An empty new password removes the password.
PasswordCheck checkPasswordChange(const QString& stored, const QString& current, const QString& newPassword,
                                  const QString& repeated);

} // namespace tvx::app
