#pragma once

#include <QString>

namespace tvx::app {

/// Opens a help document or a generated file with the desktop's viewer. A
/// missing file is not an error of the program: the user is told which file
/// is missing. Returns true when the viewer was started.
bool openDocument(const QString& path);

} // namespace tvx::app
