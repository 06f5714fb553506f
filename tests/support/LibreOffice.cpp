#include "support/LibreOffice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringDecoder>

namespace tvx::test {

WriterFiles convertWithLibreOffice(const QStringList& files, const QString& workDir, const QString& format)
{
    WriterFiles out;
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        out.available = false;
        return out;
    }
    const QDir dir(workDir);
    const QString outDir = dir.filePath(format.section(QLatin1Char(':'), 0, 0));
    QProcess office;
    office.start(soffice, QStringList{QStringLiteral("-env:UserInstallation=file://") +
                                          dir.filePath(QStringLiteral("profil")),
                                      QStringLiteral("--headless"), QStringLiteral("--convert-to"), format,
                                      QStringLiteral("--outdir"), outDir} +
                              files);
    if (!office.waitForFinished(240000)) {
        out.error = QStringLiteral("soffice did not finish");
        return out;
    }
    if (office.exitStatus() != QProcess::NormalExit || office.exitCode() != 0) {
        out.error = QString::fromLocal8Bit(office.readAllStandardError());
        return out;
    }
    const QString extension = format.section(QLatin1Char(':'), 0, 0);
    for (const QString& file : files) {
        const QString name = QFileInfo(file).completeBaseName();
        const QString made = QDir(outDir).filePath(name + QLatin1Char('.') + extension);
        if (!QFileInfo::exists(made)) {
            out.error = QStringLiteral("LibreOffice made nothing of ") + file;
            return out;
        }
        out.files.insert(name, made);
    }
    return out;
}

WriterTexts readWithLibreOffice(const QStringList& files, const QString& workDir)
{
    WriterTexts out;
    const WriterFiles made =
        convertWithLibreOffice(files, workDir, QStringLiteral("txt:Text (encoded):UTF8"));
    out.available = made.available;
    out.error = made.error;
    if (!made.available || !made.error.isEmpty())
        return out;
    for (auto it = made.files.cbegin(); it != made.files.cend(); ++it) {
        QFile text(it.value());
        if (!text.open(QIODevice::ReadOnly)) {
            out.error = QStringLiteral("LibreOffice wrote no text for ") + it.key();
            return out;
        }
        out.texts.insert(it.key(), QStringDecoder(QStringDecoder::Utf8).decode(text.readAll()));
    }
    return out;
}

} // namespace tvx::test
