#include "RegisterExport.h"

#include "platform/rtf/RtfWriter.h"
#include "platform/system/AppSettings.h"
#include "platform/system/Paths.h"

#include <QDir>

namespace tvx::registers {

QString documentTemplatesDir()
{
    return QDir(paths::templatesDir()).filePath(QStringLiteral("DOKUMENTY"));
}

QString proposedExportPath(const QString& fileName)
{
    const QString folder = settings().reportDirectory.trimmed();
    return QDir(folder.isEmpty() ? paths::tempDir() : folder).filePath(fileName);
}

QStringList writeRegisterExport(const RegisterExport& setup, const QString& path)
{
    rtf::RtfWriter writer(rtf::PolishEscaper::fromSettings(), {}, documentTemplatesDir());
    // Every fragment is read before the document grows, so a missing one stops the export at once.
    for (const QString& name :
         QStringList{setup.head, setup.row, setup.tail} + setup.detailFragments + setup.beforeTail)
        rtf::Fragment::load(name, documentTemplatesDir());
    // A register may run to a hundred megabytes: it goes to its file as it is written.
    writer.streamTo(path);
    if (setup.headValues)
        writer.fragment(setup.head, *setup.headValues);
    else
        writer.copy(setup.head);
    int told = -1;
    for (int i = 0; i < setup.rowCount; ++i) {
        rtf::Placeholders values = setup.rowValues ? setup.rowValues(i) : rtf::Placeholders();
        values.number(QStringLiteral("<LP>"), i + 1);
        writer.fragment(setup.row, values);
        if (setup.afterRow)
            for (const auto& [name, detail] : setup.afterRow(i))
                writer.fragment(name, detail);
        // Told only when the share changes: the dialog redraws on every call.
        const int percent = int(qint64(i + 1) * 100 / setup.rowCount);
        if (setup.progress && percent != told) {
            told = percent;
            setup.progress(percent);
        }
    }
    for (const QString& name : setup.beforeTail)
        writer.copy(name);
    if (setup.tailValues)
        writer.fragment(setup.tail, *setup.tailValues);
    else
        writer.copy(setup.tail);
    writer.finish(path);
    return writer.messages();
}

} // namespace tvx::registers
