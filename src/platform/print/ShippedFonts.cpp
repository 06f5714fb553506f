#include "platform/print/ShippedFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

namespace tvx::print {

int registerShippedFonts()
{
    if (QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")))
        return 0;
    const QDir fonts(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("fonts")));
    int added = 0;
    for (const QString& file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name))
        if (QFontDatabase::addApplicationFont(fonts.filePath(file)) >= 0)
            ++added;
    return added;
}

} // namespace tvx::print
