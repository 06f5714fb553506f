#include "reports/ReportFileName.h"

#include "platform/system/AppSettings.h"
#include "platform/system/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace tvx::reports {

QString safeFileName(const QString& name)
{
    QString safe;
    for (QChar c : name) {
        const bool forbidden =
            c.unicode() < 0x20 || c.unicode() == 0x7f || QStringLiteral("\\/:*?\"<>|").contains(c);
        safe += forbidden ? QChar(u'_') : c;
    }
    safe = safe.left(120);
    while (!safe.isEmpty() && (safe.front().isSpace() || safe.front() == u'.'))
        safe.remove(0, 1);
    while (!safe.isEmpty() && (safe.back().isSpace() || safe.back() == u'.'))
        safe.chop(1);
    return safe.isEmpty() ? QStringLiteral("Sprawozdanie") : safe;
}

QString proposedReportPath(const QString& clientShortName)
{
    const QString folder = settings().reportDirectory.trimmed();
    const QString dir = folder.isEmpty() ? paths::tempDir() : folder;
    return QDir(dir).filePath(safeFileName(clientShortName) + QStringLiteral(".rtf"));
}

QString withRtfExtension(const QString& chosen)
{
    if (chosen.isEmpty() ||
        QFileInfo(chosen).fileName().contains(QStringLiteral(".rtf"), Qt::CaseInsensitive))
        return chosen;
    return chosen + QStringLiteral(".rtf");
}

} // namespace tvx::reports
