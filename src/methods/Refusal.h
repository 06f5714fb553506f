#pragma once

#include <QString>

#include <stdexcept>

namespace tvx::methods {

/// A user action the program refuses, with the Polish message the
/// application's error handler shows as it stands (it is not a database
/// error, so no database explanations are added).
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

} // namespace tvx::methods
