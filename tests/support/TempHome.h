#pragma once

#include <QString>
#include <QTemporaryDir>

namespace tvx::test {

/// A fresh, empty Tervenix home for one test: sets TERVENIX_HOME to a
/// temporary directory and restores the previous value afterwards.
class TempHome {
public:
    TempHome();
    ~TempHome();
    QString path() const { return dir_.path(); }
    QString file(const QString& relative) const { return dir_.filePath(relative); }

private:
    QTemporaryDir dir_;
    QByteArray previous_;
    bool hadPrevious_ = false;
};

} // namespace tvx::test
