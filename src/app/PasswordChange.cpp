#include "PasswordChange.h"

namespace tvx::app {

PasswordCheck checkPasswordChange(const QString& stored, const QString& current, const QString& newPassword,
                                  const QString& repeated)
{
    if (current != stored)
        return PasswordCheck::WrongCurrent;
    if (newPassword != repeated)
        return PasswordCheck::RepeatMismatch;
    return PasswordCheck::Passed;
}

} // namespace tvx::app
