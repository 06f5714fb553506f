#include "RegisterExport.h"

#include "platform/rtf/Fragment.h"
#include "platform/rtf/RtfError.h"
#include "platform/rtf/RtfWriter.h"
#include "platform/system/AppSettings.h"
#include "platform/system/Paths.h"

#include <QDir>
#include <QSet>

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

namespace {

/// The fragments of one export, each checked once for the placeholders the
/// export fills in it: a fragment that holds none of them (emptied, or edited
/// past recognition) would give a document without its data, which nobody
/// would notice until it was sent. A laboratory may leave out a column of its
/// own choice; a fragment of several kinds of register may lack the fields of
/// the others.
class CheckedFragments {
public:
    void require(const QString& name, const rtf::Placeholders& values)
    {
        if (checked_.contains(name))
            return;
        const QStringList filled = values.keys();
        const QStringList missing = rtf::Fragment::load(name, documentTemplatesDir()).lacking(filled);
        if (!filled.isEmpty() && missing.size() == filled.size())
            throw rtf::RtfError(
                QStringLiteral(
                    "Fragment %1 (w folderze %2) nie zawiera żadnego z pól %3, które program w nim "
                    "wypełnia; dokument byłby pozbawiony danych i nie został zapisany. Przywróć ten "
                    "fragment: usuń go z tego folderu, a program przy następnym uruchomieniu skopiuje "
                    "go ponownie.")
                    .arg(name, QDir::toNativeSeparators(documentTemplatesDir()),
                         missing.join(QStringLiteral(", "))));
        checked_.insert(name);
    }

private:
    QSet<QString> checked_;
};

} // namespace

QStringList writeRegisterExport(const RegisterExport& setup, const QString& path)
{
    rtf::RtfWriter writer(rtf::PolishEscaper::fromSettings(), {}, documentTemplatesDir());
    // Every fragment is read before the document grows, so a missing one stops the export at once.
    for (const QString& name :
         QStringList{setup.head, setup.row, setup.tail} + setup.detailFragments + setup.beforeTail)
        rtf::Fragment::load(name, documentTemplatesDir());
    CheckedFragments fragments;
    if (setup.headValues)
        fragments.require(setup.head, *setup.headValues);
    if (setup.tailValues)
        fragments.require(setup.tail, *setup.tailValues);
    // The row number <LP> is offered to every row fragment; a register may leave it out.
    if (setup.rowCount > 0 && setup.rowValues)
        fragments.require(setup.row, setup.rowValues(0));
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
            for (const auto& [name, detail] : setup.afterRow(i)) {
                fragments.require(name, detail);
                writer.fragment(name, detail);
            }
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
