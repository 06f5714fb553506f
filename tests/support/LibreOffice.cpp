#include "support/LibreOffice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringDecoder>

namespace tvx::test {

WriterTexts readWithLibreOffice(const QStringList& files, const QString& workDir)
{
    WriterTexts out;
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        out.available = false;
        return out;
    }
    const QDir dir(workDir);
    QProcess office;
    office.start(soffice, QStringList{QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profil")),
                                      QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                      QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("--outdir"),
                                      dir.filePath(QStringLiteral("txt"))} +
                              files);
    if (!office.waitForFinished(240000)) {
        out.error = QStringLiteral("soffice did not finish");
        return out;
    }
    if (office.exitStatus() != QProcess::NormalExit || office.exitCode() != 0) {
        out.error = QString::fromLocal8Bit(office.readAllStandardError());
        return out;
    }
    for (const QString& file : files) {
        const QString name = QFileInfo(file).completeBaseName();
        QFile text(dir.filePath(QStringLiteral("txt/") + name + QStringLiteral(".txt")));
        if (!text.open(QIODevice::ReadOnly)) {
            out.error = QStringLiteral("LibreOffice wrote no text for ") + file;
            return out;
        }
        out.texts.insert(name, QStringDecoder(QStringDecoder::Utf8).decode(text.readAll()));
    }
    return out;
}

} // namespace tvx::test
