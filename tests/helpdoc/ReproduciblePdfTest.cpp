#include "helpdoc/MarkdownPdf.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

namespace {

QByteArray written(const QString& markdown, const QString& path)
{
    QString error;
    EXPECT_TRUE(tvx::helpdoc::writeMarkdownPdf(markdown, path, &error)) << error.toStdString();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Two builds make the same help documents byte for byte, whenever they run,
// so a home both start from copies neither's documents over the other's.
TEST(ReproduciblePdf, TheSameTextMakesTheSameBytesAtAnyTime)
{
    QTemporaryDir dir;
    const QString markdown = QStringLiteral("# Pomoc\n\nStanowiska pracy i ich wyniki.\n");
    const QByteArray first = written(markdown, dir.filePath(QStringLiteral("a.pdf")));
    QThread::msleep(1100); // the clock's second moves on
    const QByteArray second = written(markdown, dir.filePath(QStringLiteral("b.pdf")));
    ASSERT_TRUE(first.startsWith("%PDF-"));
    EXPECT_EQ(first, second);
    EXPECT_TRUE(first.contains("D:20260101000000"));
    // Another text is another document.
    const QByteArray other =
        written(QStringLiteral("# Pomoc\n\nInny tekst.\n"), dir.filePath(QStringLiteral("c.pdf")));
    EXPECT_NE(first, other);
}
