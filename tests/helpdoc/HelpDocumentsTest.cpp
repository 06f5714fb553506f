#include "measure/kit/DomainCatalog.h"
#include "reports/ReportDomainTabs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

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

TEST(HelpDocuments, TheirTextReadsBackInPolishWithTheTitleOfEachPage)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const QRegularExpression polish(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"));
    struct Expected {
        const char* file;
        const char* text;
    };
    // A page of every kind: the guide with its domain chapters, a form's page,
    // a domain's page, a layout example with its domain filled in.
    const Expected expected[] = {
        {"Help/Tervenix.pdf", "przewodnik użytkownika"},
        {"Help/Tervenix.pdf", "Mikroklimat zimny"},
        {"Help/ZabezpieczenieDanych.pdf", "Archiwizuj"},
        {"POMOC/HS-Halas-ekspozycja-8-godzinna.pdf", "PN-EN ISO 9612"},
        {"Help/HALAS8_CIOGLA.pdf", "Hałas, ekspozycja 8 godzinna"},
    };
    for (const Expected& e : expected) {
        QProcess p;
        p.start(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                            QStringLiteral(TERVENIX_BUILD_RESOURCES_DIR "/") + QString::fromLatin1(e.file), QStringLiteral("-")});
        ASSERT_TRUE(p.waitForFinished(30000)) << e.file;
        ASSERT_EQ(p.exitCode(), 0) << e.file;
        const QString text = QString::fromUtf8(p.readAllStandardOutput()).simplified();
        EXPECT_TRUE(text.contains(QString::fromUtf8(e.text))) << e.file << " lacks: " << e.text;
        EXPECT_TRUE(polish.match(text).hasMatch()) << e.file << ": no Polish letter reads back";
        EXPECT_FALSE(text.contains(QChar(0xFFFD))) << e.file;
        EXPECT_FALSE(text.contains(QStringLiteral("{{"))) << e.file << ": a word left unfilled";
    }
}
