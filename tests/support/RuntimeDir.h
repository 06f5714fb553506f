#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace tvx::test {

/// Points XDG_RUNTIME_DIR, the user's runtime folder, at `dir` (a private
/// temporary folder when none is given) for the life of the object, as the
/// session of one user does. Tests that start the program take their own, so
/// the single-instance guards of tests running side by side never meet.
class RuntimeDir {
public:
    explicit RuntimeDir(const QString& dir = {})
        : previous_(qgetenv("XDG_RUNTIME_DIR")), had_(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
    {
        qputenv("XDG_RUNTIME_DIR", (dir.isEmpty() ? own_.path() : dir).toUtf8());
    }
    ~RuntimeDir()
    {
        if (had_)
            qputenv("XDG_RUNTIME_DIR", previous_);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }
    RuntimeDir(const RuntimeDir&) = delete;
    RuntimeDir& operator=(const RuntimeDir&) = delete;

private:
    QTemporaryDir own_;
    QByteArray previous_;
    bool had_;
};

} // namespace tvx::test
