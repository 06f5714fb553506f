#include "ReportsFixture.h"

#include "reports/ReportAssembly.h"

#include <functional>

using tvx::reports::assembleReport;
using tvx::reports::ReportTarget;

namespace {

class AssemblyOrderTest : public tvx::test::ReportsFixture {
protected:
    void SetUp() override
    {
        ReportsFixture::SetUp();
        order = makeOrder(QStringLiteral("Zakład Próbny"), QStringLiteral("12/2026"));
        addLine(order, QStringLiteral("CD"), {QStringLiteral("Piotr Zieliński")});
    }
    /// Every switch of the settings off, so a case turns on only what it is about.
    void allOff()
    {
        for (const char* f : {"Drukuj1Strone", "Str1Naglowek", "Str1Stopka", "Str1Klient", "Str1TytulSpr",
                              "Str1NrSprawozdania", "Str1NrZlecenia", "Str1Wykonawcy", "Str1ZarzodzDok",
                              "OpisNaglowek", "OpisStopka", "OstatniaStrona", "OstatniaZawartosc",
                              "OstatniaInfo", "OstatniaOswiadczenia", "OststniaKoniec", "Proste"})
            setSetting(QStringLiteral("RaportOgolne"), QLatin1String(f), false);
        for (const char* f :
             {"Klient", "DataBadan", "UprawnieniaLab", "CalBadan", "ZakresBadan", "MatodykaBadan",
              "WarunkiMet", "OcenaPodstawa", "WartosciDopuszczalne", "WynikiBadan", "Dane1L", "Dane2L"})
            setSetting(QStringLiteral("RaportCialo"), QLatin1String(f), false);
        setSetting(QStringLiteral("RaportCialo"), QStringLiteral("OcenaWyników"), false);
        setSetting(QStringLiteral("RaportCialoB"), QStringLiteral("PodstawaBadan"), false);
    }
    void on(const char* table, std::initializer_list<const char*> fields)
    {
        for (const char* f : fields)
            setSetting(QLatin1String(table), QLatin1String(f), true);
    }

    qint64 order = 0;
};

TEST_F(AssemblyOrderTest, FragmentsFollowTheSettingsInTheirOrder)
{
    const QStringList chemicalLimits{"NDSCHEMIANAG.rtf", "NDSCHEMIAWI.rtf", "NDSCHEMIAEND.rtf"};
    const QStringList methods{"ZAKRIMETODANAG.rtf", "ZAKRESIMETODAW.rtf", "ZAKRESIMETODAS.rtf",
                              "ZAKRESIMETODAZERO.rtf", "ZAKRESIMETODAEND.rtf"};
    const struct {
        const char* name;
        std::function<void()> configure;
        QStringList expected;
        QStringList sectionHeadings; ///< texts the numbered sections must carry
    } cases[] = {
        {"client and dates only, footer only",
         [&] {
             on("RaportOgolne", {"OpisStopka"});
             on("RaportCialo", {"Klient", "DataBadan"});
         },
         {"STARTDS.rtf", "KLIENTOPIS.rtf", "DATABADAN.rtf", "ENDPSTRS.rtf"},
         {"1. Zleceniodawca", "2. Termin wykonania bada"}},
        {"first page with order number and staff, header and footer",
         [&] {
             on("RaportOgolne", {"Drukuj1Strone", "Str1Naglowek", "Str1Stopka", "Str1Klient", "Str1TytulSpr",
                                 "Str1NrSprawozdania", "Str1NrZlecenia", "Str1Wykonawcy", "Str1ZarzodzDok",
                                 "OpisNaglowek", "OpisStopka"});
         },
         {"STARTNS.rtf", "KLIENT.rtf", "TYTULSPRAWOZDANIA.rtf", "NRSPRAWOZDANIA.rtf", "WYKONAWCYINRSPR.rtf",
          "ZARZODZANIE.rtf", "ENDPSTRNIS.rtf", "ENDPSTRNIS.rtf"},
         {}},
        {"first page with the order number alone",
         [&] {
             on("RaportOgolne", {"Drukuj1Strone", "Str1NrZlecenia"});
         },
         {"START.rtf", "NUMERZLECENIA.rtf", "ENDPSTR.rtf", "ENDPSTR.rtf"},
         {}},
        {"simple report with the last page",
         [&] {
             on("RaportOgolne", {"Proste", "OpisNaglowek", "OstatniaStrona", "OstatniaZawartosc",
                                 "OstatniaInfo", "OstatniaOswiadczenia", "OststniaKoniec"});
         },
         QStringList{"STARTDN.rtf", "SPTABLSTART.rtf", "SPTABLCD1.rtf"} + methods +
             QStringList{"SPTABLKONIEC.rtf"} + chemicalLimits +
             QStringList{"ENDPSTRN.rtf", "OSTATNIAZAWARTOSC.rtf", "OSTATNIACZESCINFO.rtf",
                         "OSTATNIAOSWIADCZENIE.rtf", "OSTATNIAKONIEC.rtf"},
         {"1. Dane og", "2. Zakres i metody", "3. Podstawa oceny", "4. Zawarto", "5. Informacje dodatkowe",
          "6. O\\'9cwiadczenia"}},
        {"assessment before the results, methodology with its subsections",
         [&] {
             on("RaportCialo", {"MatodykaBadan", "OcenaPodstawa", "WartosciDopuszczalne", "Dane2L"});
             setSetting(QStringLiteral("RaportCialo"), QStringLiteral("OcenaWyników"), true);
         },
         QStringList{"STARTD.rtf", "METODYKAOGOLNA.rtf"} + methods +
             QStringList{"CHDINAGLOWEK.rtf", "CHDIMETODA.rtf", "CHDIAPARATURA.rtf", "CHDIWARUNKI.rtf",
                         "CHDIPODWYKONASTWO.rtf", "OCENAPODSTAWAIDOP.rtf"} +
             chemicalLimits + QStringList{"OCENAWYNIKOW.rtf"},
         {"1. Metodyka", "1.1. Opis metody", "1.4. Podwykonawstwo", "2. Podstawa oceny", "3. Ocena wynik"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        allOff();
        c.configure();
        const QString path = reportPath();
        const auto result = assembleReport(connection(), ReportTarget::wholeOrder(order), path);
        EXPECT_EQ(result.fragments, c.expected) << result.fragments.join(QLatin1Char(' ')).toStdString();
        const QString text = readReport(path);
        EXPECT_TRUE(tvx::rtf::RtfScanner::checkDocument(text).ok);
        for (const QString& heading : c.sectionHeadings)
            EXPECT_TRUE(text.contains(heading)) << heading.toStdString();
    }
}

TEST_F(AssemblyOrderTest, MethodologyGivesEveryDomainPresentTheSameSectionNumber)
{
    allOff();
    on("RaportCialo", {"Klient", "MatodykaBadan"});
    addLine(order, QStringLiteral("HS"));
    const QString path = reportPath();
    const auto result = assembleReport(connection(), ReportTarget::wholeOrder(order), path);
    // Chemical agents first, then noise, each with its four subsections.
    const qsizetype chemical = result.fragments.indexOf(QStringLiteral("CHDINAGLOWEK.rtf"));
    const qsizetype noise = result.fragments.indexOf(QStringLiteral("HSNAGLOWEK.rtf"));
    ASSERT_GE(chemical, 0);
    ASSERT_GT(noise, chemical);
    const QString text = readReport(path);
    EXPECT_EQ(text.count(QStringLiteral("2.1. Opis metody")), 2);
    EXPECT_EQ(text.count(QStringLiteral("2.2. Aparatura pomiarowa")), 2);
    EXPECT_FALSE(text.contains(QStringLiteral("3.1. Opis metody")));
}

} // namespace
