#include "helpdoc/HelpManifest.h"

#include <gtest/gtest.h>

using tvx::helpdoc::HelpDocument;
using tvx::helpdoc::parseManifest;

TEST(HelpManifest, ReadsOutputsSourcesAndWordsSkippingCommentsAndBlankLines)
{
    const QString text = QStringLiteral("# komentarz\n"
                                        "\n"
                                        "Help/Halas.pdf: domeny/HS.md  domeny/HW.md\n"
                                        "  Help/HALAS8_CIOGLA.pdf: uklady/ciagla.md | DZIEDZINA=Hałas, ekspozycja 8 godzinna; JEDNOSTKA=dB\n");
    QList<HelpDocument> docs;
    QString error;
    ASSERT_TRUE(parseManifest(text, &docs, &error)) << error.toStdString();
    ASSERT_EQ(docs.size(), 2);
    EXPECT_EQ(docs[0].output, QStringLiteral("Help/Halas.pdf"));
    EXPECT_EQ(docs[0].sources, (QStringList{QStringLiteral("domeny/HS.md"), QStringLiteral("domeny/HW.md")}));
    EXPECT_TRUE(docs[0].words.isEmpty());
    EXPECT_EQ(docs[1].output, QStringLiteral("Help/HALAS8_CIOGLA.pdf"));
    EXPECT_EQ(docs[1].sources, QStringList{QStringLiteral("uklady/ciagla.md")});
    EXPECT_EQ(docs[1].words.value(QStringLiteral("DZIEDZINA")), QStringLiteral("Hałas, ekspozycja 8 godzinna"));
    EXPECT_EQ(docs[1].words.value(QStringLiteral("JEDNOSTKA")), QStringLiteral("dB"));
}

TEST(HelpManifest, RefusesAMalformedLineAndNamesIt)
{
    struct Case {
        const char* text;
        const char* why;
    };
    const Case cases[] = {
        {"Help/a.pdf: a.md\nHelp/b.pdf\n", "no colon"},
        {"Help/a.pdf:\n", "no source"},
        {"Help/a.txt: a.md\n", "not a PDF"},
        {"Help/a.pdf: a.md | SLOWO\n", "a word without a value"},
    };
    for (const Case& c : cases) {
        QList<HelpDocument> docs{HelpDocument{QStringLiteral("Help/stary.pdf"), {QStringLiteral("x.md")}, {}}};
        QString error;
        EXPECT_FALSE(parseManifest(QString::fromUtf8(c.text), &docs, &error)) << c.why;
        EXPECT_TRUE(error.contains(QStringLiteral("wiersz"))) << c.why;
        EXPECT_EQ(docs.size(), 1) << c.why << ": the previous list stays";
    }
}

TEST(HelpManifest, FillsEveryOccurrenceOfEachWordAndLeavesUnknownOnes)
{
    const QMap<QString, QString> words{{QStringLiteral("DZIEDZINA"), QStringLiteral("Mikroklimat zimny")}};
    EXPECT_EQ(tvx::helpdoc::fillWords(QStringLiteral("# {{DZIEDZINA}}\n{{DZIEDZINA}} i {{INNE}}"), words),
              QStringLiteral("# Mikroklimat zimny\nMikroklimat zimny i {{INNE}}"));
}
