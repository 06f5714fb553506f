// The document check finds each fault it looks for and passes a sound text.
#include "platform/print/PreparedReport.h"
#include "support/DocumentCheck.h"

#include <gtest/gtest.h>

using tvx::test::RtfParagraph;

namespace {

TEST(DocumentFaultsTest, EachFaultOfALineIsFoundAndASoundLineIsNot)
{
    const struct {
        const char* line;
        const char* fault; ///< nullptr: sound
    } cases[] = {
        {"Średnia zmiana masy sączków kontrolnych: -0,00199999999999978 mg", "liczba z szumem"},
        {"Te = 1963,33333333333 min", "liczba z szumem"},
        {"PPD 5,6 (±2,5) %; masa 0,000612 mg", nullptr}, // six decimals are a field's most
        {"Klient: <KLIENTNAZWA>", "niewypełnione pole"},
        {"a < b oraz <b> pogrubione", "znaczniki jako tekst"},
        {"IREQ 1,2 clo; 0,186 m<sup>2</sup>K/W", "znaczniki jako tekst"},
        {"Zakład &amp; syn", "znaczniki jako tekst"},
        {"tekst \\par dalej", "znaczniki jako tekst"},
        {"Wskaźnik PMV: 0,45 (±)", "niepewność bez liczby"},
        {"Wskaźnik: 0,45 ± )", "niepewność bez liczby"},
        {"Wynik 2,50 (+)", "niepewność bez liczby"},
        {"Wynik 2,50 (+0,30) mg/m3", nullptr},
        {"Krzemionka: w pyle całkowitym  %, w pyle respirabilnym  %.", "jednostka bez wartości"},
        {"Krzemionka: w pyle całkowitym 12,5 %, w pyle respirabilnym nie oznaczano.", nullptr},
        {"Zawartość krzemionki: %", "jednostka bez wartości"},
        {"Badania zawartości pyłu.Pył całkowity", "zdania bez odstępu"},
        {"Badania zawartości pyłu. Pył całkowity, Dz.U. 2018 poz. 1286", nullptr},
        {"L EX,8h = 85,3 dB (±1,2)", nullptr},
    };
    for (const auto& c : cases) {
        const QStringList faults = tvx::test::textFaults({QString::fromUtf8(c.line)});
        if (!c.fault) {
            EXPECT_TRUE(faults.isEmpty()) << c.line << ": " << faults.join(QLatin1Char('|')).toStdString();
            continue;
        }
        ASSERT_EQ(faults.size(), 1) << c.line << ": " << faults.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(faults.first().startsWith(QString::fromUtf8(c.fault))) << faults.first().toStdString();
    }
}

TEST(DocumentFaultsTest, RtfIsReadAsItsParagraphsWithTheirKind)
{
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f16\\fswiss Arial;}}{\\*\\generator Tervenix;}\r\n"
        "\\sectd\\headery567\\footery567\r\n"
        "{\\footer\\pard\\plain Strona <NRS>\\par}\r\n"
        "{\\pard\\plain\\s1\\keepn\\b 4. Wyniki bada\\'f1\\par}\r\n"
        "{\\pard\\plain\\s0 Przyrz\\'b9dy wymienione w tabeli poni\\'bfej.\\par}\r\n"
        "\\trowd\\trhdr\\cellx1000\\pard\\plain\\intbl{Nazwa przyrz\\'b9du\\cell}\\row\r\n"
        "\\trowd\\cellx1000\\cellx2000\\pard\\plain\\intbl{Miernik\\cell}{\\u321? \\'b3\\cell}\\row\r\n"
        "{\\pard\\plain\\keepn\\b Tabela nr 1. Ha\\'b3as\\par}}";
    QList<RtfParagraph> p = tvx::test::rtfParagraphs(rtf);
    ASSERT_EQ(p.size(), 7);
    EXPECT_EQ(p[3].text, QStringLiteral("Nazwa przyrządu"));
    EXPECT_TRUE(p[3].inTable && p[3].heading) << "a cell of a table's head row";
    p.removeAt(3);
    EXPECT_EQ(p[0].text, QStringLiteral("Strona <NRS>"));
    EXPECT_TRUE(p[0].running);
    EXPECT_EQ(p[1].text, QStringLiteral("4. Wyniki badań"));
    EXPECT_TRUE(p[1].section && p[1].heading && !p[1].inTable);
    EXPECT_EQ(p[2].text, QStringLiteral("Przyrządy wymienione w tabeli poniżej."));
    EXPECT_FALSE(p[2].heading || p[2].inTable || p[2].running);
    EXPECT_EQ(p[3].text, QStringLiteral("Miernik"));
    EXPECT_TRUE(p[3].inTable && !p[3].heading);
    EXPECT_EQ(p[4].text, QStringLiteral("Ł ł"));
    EXPECT_TRUE(p[5].heading && !p[5].section);
    EXPECT_EQ(tvx::test::textFaults({p[0].text}).size(), 1);
}

TEST(DocumentFaultsTest, ASentenceAnnouncingATableNeedsATableBeforeTheNextSection)
{
    const RtfParagraph announcing{QStringLiteral("Przyrządy wymieniono w tabeli poniżej. Są sprawne.")};
    const RtfParagraph plain{QStringLiteral("Pomiary wykonano w dzień.")};
    const RtfParagraph cell{QStringLiteral("Miernik"), true};
    RtfParagraph section{QStringLiteral("5. Warunki")};
    section.section = section.heading = true;
    RtfParagraph title{QStringLiteral("Tabela nr 1.")};
    title.keepWithNext = title.heading = true;
    EXPECT_TRUE(tvx::test::announcementFaults({announcing, plain, cell}).isEmpty());
    EXPECT_TRUE(tvx::test::announcementFaults({announcing, title, cell}).isEmpty());
    EXPECT_EQ(tvx::test::announcementFaults({announcing, section, cell}).size(), 1);
    EXPECT_EQ(tvx::test::announcementFaults({announcing, plain}).size(), 1);
    EXPECT_TRUE(tvx::test::announcementFaults({plain, section}).isEmpty());
}

tvx::print::PageItem text(double top, const QString& t, bool bold)
{
    tvx::print::PageItem item;
    item.rect = QRectF(10, top, 190, 5);
    item.lines = {t};
    item.style.bold = bold;
    return item;
}

TEST(DocumentFaultsTest, AHeadingLastAboveThePageFooterIsFound)
{
    tvx::print::PreparedReport report;
    tvx::print::LaidOutPage page;
    page.number = 1;
    page.items = {text(20, QStringLiteral("Wynik"), false), text(250, QStringLiteral("STANOWISKO - 2"), true),
                  text(280, QStringLiteral("Strona: 1 / 2"), false)};
    report.pages << page;
    EXPECT_EQ(tvx::test::headingAtPageFootFaults(report).size(), 1);
    report.pages[0].items.insert(2, text(256, QStringLiteral("Data badań: 05.03.2026"), false));
    EXPECT_TRUE(tvx::test::headingAtPageFootFaults(report).isEmpty());

    // A word processor's pages: the running footer repeats and is no body text.
    const QList<QStringList> pages{
        {QStringLiteral("Treść"), QStringLiteral("4.2. Aparatura pomiarowa"),
         QStringLiteral("Sprawozdanie nr SB/7 strona 1/3")},
        {QStringLiteral("Miernik"), QStringLiteral("Sprawozdanie nr SB/7 strona 2/3")},
        {QStringLiteral("Koniec"), QStringLiteral("Sprawozdanie nr SB/7 strona 3/3")}};
    const QStringList headings{QStringLiteral("4.2. Aparatura pomiarowa")};
    ASSERT_EQ(tvx::test::headingAtPageFootFaults(pages, headings).size(), 1);
    EXPECT_TRUE(
        tvx::test::headingAtPageFootFaults(pages, headings).first().startsWith(QStringLiteral("strona 1")));
    EXPECT_TRUE(tvx::test::headingAtPageFootFaults(pages, {QStringLiteral("5. Warunki")}).isEmpty());
}

} // namespace
