#pragma once

#include <QString>

#include <stdexcept>

namespace tvx::rtf {

/// A test report that cannot be written: a missing or unreadable fragment,
/// a document whose groups do not balance, an output file that cannot be
/// saved. The message is Polish and names the file; what() gives it in UTF-8,
/// so the application's error reporter shows it as it stands.
class RtfError : public std::runtime_error {
public:
    explicit RtfError(const QString& message) : std::runtime_error(message.toStdString()), message_(message)
    {
    }
    const QString& message() const { return message_; }

private:
    QString message_;
};

} // namespace tvx::rtf
