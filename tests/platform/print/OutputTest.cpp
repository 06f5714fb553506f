#include "PrintFixture.h"

#include "platform/print/PageRenderer.h"
#include "platform/print/PrintOutput.h"
#include "platform/print/TWydruk.h"
#include "platform/system/ScriptedInteraction.h"
#include "support/FileSizeLimit.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>

using tvx::print::LaidOutPage;
using tvx::print::PageItem;
using tvx::print::PreparedReport;
using tvx::print::PrintOutput;
using tvx::print::TWydruk;
using tvx::test::samplePages;

namespace {

// Pages of a PDF written by Qt: its page objects are plain dictionaries.
int pdfPageCount(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return int(QString::fromLatin1(f.readAll()).count(page));
}

// The text pdftotext reads from a PDF, or a null string when the tool is missing.
QString pdfText(const QString& path)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess p;
    p.start(tool, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST(PdfOutput, PdfHoldsEveryPageWithPolishTextAndDecimalComma)
{
    tvx::test::TempHome home;
    const QString path = home.file(QStringLiteral("protokół.pdf"));
    ASSERT_TRUE(PrintOutput::savePdf(samplePages(3), path));
    EXPECT_EQ(pdfPageCount(path), 3);

    const QString text = pdfText(path);
    if (text.isNull())
        GTEST_SKIP() << "pdftotext is not installed (poppler-utils); the PDF text was not read back";
    EXPECT_TRUE(text.contains(QStringLiteral("Strona próbna nr 2 – Zażółć gęślą jaźń")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("EX,8h"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("85,3 dB (szlifierka)")))
        << text.toStdString(); // no "fi" ligature
    // pdftotext drops the narrow spaces around the slash of "n / N".
    EXPECT_TRUE(QString(text).remove(QLatin1Char(' ')).contains(QStringLiteral("3/3"))) << text.toStdString();
    EXPECT_EQ(text.count(QLatin1Char('\f')), 3);
}

TEST(PdfOutput, UnwritablePathIsRefused)
{
    tvx::test::TempHome home;
    EXPECT_FALSE(PrintOutput::savePdf(samplePages(1), home.file(QStringLiteral("brak/katalogu/x.pdf"))));
}

TEST(PrintRange, PagesCoveredByARange)
{
    struct Case {
        int count, first, last;
        QList<int> pages;
    };
    const Case cases[] = {
        {4, 0, 0, {1, 2, 3, 4}}, {4, 2, 3, {2, 3}}, {4, 3, 9, {3, 4}},
        {4, 5, 6, {}},           {0, 0, 0, {}},     {4, 0, 2, {1, 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrintOutput::pageNumbers(c.count, c.first, c.last), c.pages)
            << c.count << " " << c.first << "-" << c.last;
}

TEST(PrintRange, RangeFromTheDialogPrintsThosePagesAndALaterPrintWithoutRangePrintsAll)
{
    tvx::test::TempHome home;
    TWydruk preview;
    preview.setReport(samplePages(4));
    struct Choice {
        QString file;
        int from = 0, to = 0; // 0: no range chosen
        bool accept = true;
    } choice;
    int askedFor = 0;
    preview.setPrinterChooser([&](QPrinter& printer, int pageCount) {
        askedFor = pageCount;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(choice.file);
        if (choice.from > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(choice.from, choice.to);
        } else {
            printer.setPrintRange(QPrinter::AllPages);
        }
        return choice.accept;
    });

    choice = {home.file(QStringLiteral("zakres.pdf")), 2, 3, true};
    preview.print();
    EXPECT_EQ(askedFor, 4);
    EXPECT_EQ(pdfPageCount(choice.file), 2);
    const QString ranged = pdfText(choice.file);
    if (!ranged.isNull()) {
        EXPECT_TRUE(ranged.contains(QStringLiteral("nr 2")));
        EXPECT_TRUE(ranged.contains(QStringLiteral("nr 3")));
        EXPECT_FALSE(ranged.contains(QStringLiteral("nr 1")));
    }

    choice = {home.file(QStringLiteral("calosc.pdf")), 0, 0, true};
    preview.print();
    EXPECT_EQ(pdfPageCount(choice.file), 4);

    choice = {home.file(QStringLiteral("anulowany.pdf")), 0, 0, false};
    preview.print();
    EXPECT_FALSE(QFile::exists(choice.file));
}

TEST(PrintRange, CopiesTheFileCannotHoldArePrintedAsRepeatedRanges)
{
    tvx::test::TempHome home;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(home.file(QStringLiteral("kopie.pdf")));
    printer.setCopyCount(2);
    ASSERT_FALSE(printer.supportsMultipleCopies()); // a PDF file holds one copy
    ASSERT_TRUE(PrintOutput::print(samplePages(4), printer, 2, 3));
    EXPECT_EQ(pdfPageCount(printer.outputFileName()), 4);
}

TEST(Renderer, ItemsAreDrawnWhereTheLayoutPutThem)
{
    PreparedReport r;
    LaidOutPage page;
    PageItem box;
    box.kind = PageItem::Kind::Box;
    box.rect = QRectF(50, 40, 30, 20);
    box.penWidth = 0.5;
    PageItem text;
    text.rect = QRectF(100, 100, 60, 10);
    text.lines = {QStringLiteral("ŻÓŁW")};
    text.style.size = 20;
    page.items << box << text;
    r.pages << page;

    const QImage image = PrintOutput::pageImage(r, 0, 254.0); // 10 pixels a millimetre
    auto dark = [&image](int xMm10, int yMm10) { return qGray(image.pixel(xMm10, yMm10)) < 128; };
    EXPECT_TRUE(dark(500, 500));  // left edge of the box at x = 50 mm
    EXPECT_TRUE(dark(800, 500));  // right edge at x = 80 mm
    EXPECT_FALSE(dark(650, 500)); // inside
    EXPECT_FALSE(dark(450, 500)); // outside

    int inside = 0, outside = 0;
    for (int y = 950; y < 1150; ++y)
        for (int x = 950; x < 1650; ++x) {
            const bool inBox = x >= 1000 && x < 1600 && y >= 1000 && y < 1100;
            if (qGray(image.pixel(x, y)) < 128)
                (inBox ? inside : outside) += 1;
        }
    EXPECT_GT(inside, 500);
    EXPECT_EQ(outside, 0);
}

TEST(SavePdfButton, AsksForAFileAddsTheExtensionAndReportsAFailure)
{
    tvx::test::TempHome home;
    tvx::ScriptedInteraction ui;
    TWydruk preview;
    preview.setReport(samplePages(2));
    auto* button = preview.findChild<QPushButton*>(QStringLiteral("pdfButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Zapisz PDF"));

    ui.answerPath(home.file(QStringLiteral("wyniki")));
    button->click();
    ASSERT_EQ(ui.shown().size(), 1);
    EXPECT_EQ(ui.shown()[0].kind, tvx::ScriptedInteraction::Shown::Kind::PickSaveFile);
    EXPECT_EQ(ui.shown()[0].text, QStringLiteral("Zapisz PDF"));
    EXPECT_EQ(pdfPageCount(home.file(QStringLiteral("wyniki.pdf"))), 2);

    ui.clear();
    button->click(); // no answer: the picker was cancelled
    EXPECT_TRUE(ui.texts().isEmpty());

    const QString bad = home.file(QStringLiteral("brak/wyniki.pdf"));
    ui.answerPath(bad);
    button->click();
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Nie można zapisać pliku %1: folder nie istnieje.").arg(bad)});
}

TEST(PdfOutput, FailedSaveKeepsThePreviousPdf)
{
    tvx::test::TempHome home;
    const QString path = home.file(QStringLiteral("protokół.pdf"));
    ASSERT_TRUE(PrintOutput::savePdf(samplePages(1), path));
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray good = before.readAll();
    before.close();

    QString error;
    {
        tvx::test::FileSizeLimit fullDisk(1024);
        EXPECT_FALSE(PrintOutput::savePdf(samplePages(3), path, &error));
    }
    EXPECT_TRUE(error.startsWith(QStringLiteral("Nie można zapisać pliku ") + path)) << error.toStdString();
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), good);
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("protokół.pdf")});
}
