#include "helpdoc/MarkdownPdf.h"

#include "helpdoc/ReproduciblePdf.h"
#include "platform/system/SafeFileWriter.h"

#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace tvx::helpdoc {

namespace {

QString firstHeading(const QTextDocument& doc)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.blockFormat().headingLevel() == 1)
            return b.text();
    return {};
}

void breakBeforeChapters(QTextDocument& doc)
{
    bool first = true;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b.blockFormat().headingLevel() != 1)
            continue;
        if (!first) {
            QTextCursor cursor(b);
            QTextBlockFormat format = b.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor.setBlockFormat(format);
        }
        first = false;
    }
}

} // namespace

bool writeMarkdownPdf(const QString& markdown, const QString& path, QString* error)
{
    QTextDocument doc;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10.0);
    doc.setDefaultFont(font);
    doc.setDefaultStyleSheet(QStringLiteral("th { background-color: #e8e8e8; } td, th { padding: 3px; }"));
    doc.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    breakBeforeChapters(doc);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(4, 2, 4, 2),
                                         QPageLayout::Millimeter));
        writer.setResolution(300);
        writer.setTitle(firstHeading(doc));
        writer.setCreator(QStringLiteral("Tervenix"));
        doc.print(&writer);
    }
    if (buffer.data().isEmpty()) {
        *error = QStringLiteral("Nie powstał dokument %1").arg(path);
        return false;
    }
    QString why;
    if (!writeFileSafely(path, reproduciblePdf(buffer.data(), markdown.toUtf8()), &why)) {
        *error = QStringLiteral("Nie można zapisać pliku %1: %2").arg(path, why);
        return false;
    }
    return true;
}

} // namespace tvx::helpdoc
