#include "OpenDocument.h"

#include "platform/system/Interaction.h"

#include <QDir>
#include <QFileInfo>

namespace tvx::app {

bool openDocument(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        tvx::interaction().inform(QStringLiteral("Nie znaleziono dokumentu:\r%1").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    if (!tvx::interaction().openWithShell(path)) {
        tvx::interaction().error(QStringLiteral("Nie udało się otworzyć dokumentu:\r%1").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
}

} // namespace tvx::app
