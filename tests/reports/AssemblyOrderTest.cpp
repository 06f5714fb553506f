#include "ReportsFixture.h"

#include "measure/kit/DomainCatalog.h"
#include "reports/ReportAssembly.h"
#include "reports/ReportDomains.h"

#include <algorithm>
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
         // The chemical line's result tables begin on a landscape section (its one position-less line writes no table).
         {"STARTDS.rtf", "KLIENTOPIS.rtf", "DATABADAN.rtf", "ENDPOZS.rtf", "ENDPSTRS.rtf"},
         {"1. Zleceniodawca", "2. Termin wykonania bada"}},
        {"first page with order number and staff, header and footer",
         [&] {
             on("RaportOgolne", {"Drukuj1Strone", "Str1Naglowek", "Str1Stopka", "Str1Klient", "Str1TytulSpr",
                                 "Str1NrSprawozdania", "Str1NrZlecenia", "Str1Wykonawcy", "Str1ZarzodzDok",
                                 "OpisNaglowek", "OpisStopka"});
         },
         {"STARTNS.rtf", "KLIENT.rtf", "TYTULSPRAWOZDANIA.rtf", "NRSPRAWOZDANIA.rtf", "WYKONAWCYINRSPR.rtf",
          "ZARZODZANIE.rtf", "ENDPSTRNIS.rtf", "ENDPOZNIS.rtf", "ENDPSTRNIS.rtf"},
         {}},
        {"first page with the order number alone",
         [&] {
             on("RaportOgolne", {"Drukuj1Strone", "Str1NrZlecenia"});
         },
         {"START.rtf", "NUMERZLECENIA.rtf", "ENDPSTR.rtf", "ENDPOZ.rtf", "ENDPSTR.rtf"},
         {}},
        {"simple report with the last page",
         [&] {
             on("RaportOgolne", {"Proste", "OpisNaglowek", "OstatniaStrona", "OstatniaZawartosc",
                                 "OstatniaInfo", "OstatniaOswiadczenia", "OststniaKoniec"});
         },
         QStringList{"STARTDN.rtf", "SPTABLSTART.rtf", "SPTABLCD1.rtf"} + methods +
             QStringList{"SPTABLKONIEC.rtf"} + chemicalLimits +
             QStringList{"ENDPOZN.rtf", "ENDPSTRN.rtf", "OSTATNIAZAWARTOSC.rtf", "OSTATNIACZESCINFO.rtf",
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
             chemicalLimits + QStringList{"OCENAWYNIKOW.rtf", "ENDPOZ.rtf"},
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

namespace {

// A domain of the scope whose result tables this program does not write is
// named in the report, one paragraph per scope line, and in the progress list,
// instead of its results being left out without a word.
TEST_F(AssemblyOrderTest, TheProgressRisesPastEachDomainsShareAndEndsAtAHundred)
{
    addLine(order, QStringLiteral("HS"));
    addLine(order, QStringLiteral("DO"));
    QList<int> percents;
    tvx::reports::ReportProgress progress;
    progress.percent = [&percents](int p) { percents << p; };
    assembleReport(connection(), ReportTarget::wholeOrder(order), reportPath(), progress);

    QStringList shown;
    for (int p : percents)
        shown << QString::number(p);
    ASSERT_FALSE(percents.isEmpty());
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end())) << shown.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(percents.constLast(), 100);
    for (const char* code : {"HS", "DO"}) {
        const int share = tvx::reports::domains::resultTableProgress(QLatin1String(code));
        EXPECT_GT(share, 0) << code;
        EXPECT_TRUE(percents.contains(share)) << code << ": " << shown.join(QLatin1Char(' ')).toStdString();
    }
}

TEST_F(AssemblyOrderTest, ADomainWithoutResultTablesIsNamedInTheReportAndTheProgress)
{
    // A domain of the general report whose positions this build does not record.
    QString code;
    for (const QString& c : tvx::reports::domains::resultTableOrder())
        if (!tvx::measure::domainCatalog().built(c)) {
            code = c;
            break;
        }
    if (code.isEmpty())
        GTEST_SKIP() << "every domain of the report has its result tables";
    const QString name = tvx::measure::domainName(code);
    allOff();
    insert(QStringLiteral("INSERT INTO METODYBADLAB (Dziedzina, Cecha, CechaKrotko, Wlasna, OblNiepRozsz, "
                          "WynikMiejsc, KrotnoscMiejsc) VALUES (?, 'Czynnik', 'Czynnik', 1, 2, 1, 2)"),
           {code});
    const qint64 unbuilt = addLine(order, code);
    addLine(order, QStringLiteral("HS"));
    const QString awkward = QStringLiteral("Czynnik {hala} \\ A");
    exec(QStringLiteral("UPDATE METODYBADLAB SET CechaKrotko = ? WHERE NumerRec = (SELECT NrMetody FROM "
                        "ZAKRESZLECENIA WHERE NumerRec = ?)"),
         {awkward, unbuilt});

    QStringList stages;
    int done = 0;
    tvx::reports::ReportProgress progress;
    progress.stageStarted = [&stages](const QString& s) { stages << s; };
    progress.stageDone = [&done] { ++done; };
    const QString path = reportPath();
    assembleReport(connection(), ReportTarget::wholeOrder(order), path, progress);

    EXPECT_TRUE(stages.contains(tvx::reports::domains::resultTableStage(code) +
                                QStringLiteral(": brak tabel wyników w tej wersji programu")))
        << stages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(stages.contains(QStringLiteral("Tabele - czynniki chemiczne metoda dozymetryczna")))
        << "chemical agents by personal sampling have tables";
    EXPECT_TRUE(stages.contains(QStringLiteral("Tabele - Hałas ekspozycja 8 godzinna")))
        << "noise has tables";
    EXPECT_TRUE(stages.filter(QStringLiteral("Hałas")).filter(QStringLiteral("brak")).isEmpty());
    EXPECT_EQ(done, stages.size()) << "every row of the progress list ends";

    const QString report = readReport(path);
    const tvx::rtf::RtfCheck check = tvx::rtf::RtfScanner::checkDocument(report);
    EXPECT_TRUE(check.ok) << check.problem.toStdString();
    const QString text = QString(report).remove(QStringLiteral("\r\n")); // long lines are cut
    const QString escapedName = QStringLiteral("Czynnik \\{hala\\} \\\\ A");
    EXPECT_TRUE(text.contains(QStringLiteral("Wyniki badań z pozycji zakresu zlecenia „") + escapedName +
                              QStringLiteral("” (dziedzina: ") + name +
                              QStringLiteral(") nie zostały zamieszczone w sprawozdaniu")))
        << text.right(3000).toStdString();
    // The notice is a paragraph of its own, never a row of the table written before it.
    const qsizetype notice = text.indexOf(QStringLiteral("Wyniki badań z pozycji zakresu zlecenia"));
    const qsizetype group = text.lastIndexOf(QLatin1Char('{'), notice);
    EXPECT_TRUE(text.mid(group, notice - group).startsWith(QStringLiteral("{\\pard\\plain")))
        << text.mid(group, notice - group + 20).toStdString();
    EXPECT_FALSE(text.contains(awkward)) << "the scope line's text is escaped";
    EXPECT_EQ(text.count(QStringLiteral("nie zostały zamieszczone w sprawozdaniu")), 1)
        << "that line, not HS or CD";
}

// The sample order holds both lighting lines: its report has their tables and
// never says they are missing.
TEST_F(AssemblyOrderTest, TheSampleOrdersLightingLinesHaveTheirTablesInItsReport)
{
    const qint64 sample = sampleOrder();
    ASSERT_GT(scopeLine(sample, QStringLiteral("OS")), 0);
    ASSERT_GT(scopeLine(sample, QStringLiteral("OE")), 0);
    const QString path = reportPath();
    const tvx::reports::ReportResult result = assembleReport(connection(), ReportTarget::wholeOrder(sample), path);
    for (const char* fragment : {"OSWTABNAG.rtf", "OSWTABWY.rtf", "OSWEWTABWYSTREFA.rtf", "OSWEWTABWY.rtf",
                                 "NDSOSWIETLENIEPKT.rtf", "NDSOSWAW.rtf"})
        EXPECT_TRUE(result.fragments.contains(QLatin1String(fragment))) << fragment;
    const QString text = readReport(path).remove(QStringLiteral("\r\n"));
    EXPECT_FALSE(text.contains(QStringLiteral("(dziedzina: Oświetlenie")));
    EXPECT_TRUE(tvx::rtf::RtfScanner::checkDocument(readReport(path)).ok);
}

} // namespace
