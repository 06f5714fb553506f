#include "measure/kit/DomainCatalog.h"
#include "reports/ReportDomainTabs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace {

const QString helpOutput = QStringLiteral(TERVENIX_BUILD_RESOURCES_DIR "/Help");
const QString pomocOutput = QStringLiteral(TERVENIX_BUILD_RESOURCES_DIR "/POMOC");

// Every help document the program's code names: a quoted "Name.pdf" anywhere
// under src/ (a quoted "_SUFFIX.pdf" is a part of a name, not a name).
QSet<QString> documentsNamedInTheSource()
{
    QSet<QString> names;
    const QRegularExpression quoted(QStringLiteral("\"([A-Za-z0-9][A-Za-z0-9_]*\\.pdf)\""));
    QDirIterator it(QStringLiteral(TERVENIX_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& m : quoted.globalMatch(text))
            names.insert(m.captured(1));
    }
    return names;
}

// A whole PDF: the header, an end-of-file mark, and more than an empty page.
bool isWholePdf(const QString& path, QString* why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("brak pliku");
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith("%PDF-") || !bytes.trimmed().endsWith("%%EOF")) {
        *why = QStringLiteral("to nie jest cały plik PDF");
        return false;
    }
    if (bytes.size() < 4000) {
        *why = QStringLiteral("podejrzanie mały (%1 B)").arg(bytes.size());
        return false;
    }
    return true;
}

} // namespace

TEST(HelpDocuments, EveryDocumentTheCodeNamesIsMadeByTheBuild)
{
    const QSet<QString> names = documentsNamedInTheSource();
    // The scan finds the documents of the shell, the registers and the domains.
    for (const char* known : {"Tervenix.pdf", "NoweZlecenie.pdf", "ZabezpieczenieDanych.pdf", "Halas.pdf", "Clo.pdf"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(known))) << known;
    EXPECT_GE(names.size(), 25);
    for (const QString& name : names) {
        QString why;
        EXPECT_TRUE(isWholePdf(QDir(helpOutput).filePath(name), &why)) << name.toStdString() << ": " << why.toStdString();
    }
}

TEST(HelpDocuments, EveryResultTableLayoutHasItsExample)
{
    int examples = 0;
    for (const auto& tab : tvx::reports::reportDomainTabs()) {
        for (const auto& layout : tab.layouts) {
            ++examples;
            QString why;
            EXPECT_TRUE(isWholePdf(QDir(helpOutput).filePath(layout.example), &why))
                << tab.code.toStdString() << " " << layout.caption.toStdString() << ": "
                << layout.example.toStdString() << ": " << why.toStdString();
        }
    }
    EXPECT_GT(examples, 0);
}

TEST(HelpDocuments, EveryDomainHasItsOwnPageInTheMethodHelp)
{
    const QStringList pages = QDir(pomocOutput).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    const QStringList codes = tvx::measure::domainCatalog().codes();
    ASSERT_EQ(codes.size(), 19);
    for (const QString& code : codes) {
        const QStringList own = pages.filter(QRegularExpression(QStringLiteral("^%1-").arg(code)));
        ASSERT_EQ(own.size(), 1) << code.toStdString();
        QString why;
        EXPECT_TRUE(isWholePdf(QDir(pomocOutput).filePath(own.first()), &why)) << own.first().toStdString();
    }
}
