// tervenix-helpdoc MANIFEST SOURCES OUTPUT
// Makes every help document of MANIFEST (see HelpManifest.h) from the
// Markdown files under SOURCES into the PDF files under OUTPUT.
#include "helpdoc/HelpManifest.h"
#include "helpdoc/MarkdownPdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

bool readText(const QString& path, QString* text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *text = QString::fromUtf8(file.readAll());
    return true;
}

int fail(const QString& message)
{
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    // A build has no user session: a private runtime folder keeps Qt quiet.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return fail(QStringLiteral("Użycie: tervenix-helpdoc LISTA ŹRÓDŁA WYJŚCIE"));
    QString manifestText;
    if (!readText(args[1], &manifestText))
        return fail(QStringLiteral("Nie można odczytać pliku %1").arg(args[1]));
    QList<tvx::helpdoc::HelpDocument> documents;
    QString error;
    if (!tvx::helpdoc::parseManifest(manifestText, &documents, &error))
        return fail(error);
    const QDir sources(args[2]);
    const QDir output(args[3]);
    for (const auto& doc : documents) {
        QString markdown;
        for (const QString& source : doc.sources) {
            QString part;
            if (!readText(sources.filePath(source), &part))
                return fail(QStringLiteral("Nie można odczytać pliku %1").arg(sources.filePath(source)));
            markdown += part + QStringLiteral("\n\n");
        }
        const QString target = output.filePath(doc.output);
        if (!QDir().mkpath(QFileInfo(target).path()))
            return fail(QStringLiteral("Nie można utworzyć katalogu %1").arg(QFileInfo(target).path()));
        if (!tvx::helpdoc::writeMarkdownPdf(tvx::helpdoc::fillWords(markdown, doc.words), target, &error))
            return fail(error);
    }
    return 0;
}
