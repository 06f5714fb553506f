// The lighting result tables of the test report: a row per zone with its
// judgements against the requirement (EN 12464-1: the maintained illuminance
// and the uniformity are minimums; EN 1838: minimum and mean illuminances and
// a largest ratio Emax/Emin), a value exactly at a limit meeting it, and a
// missing requirement or result judged "--", never "TAK". Also the list of the
// order's lighting requirements.
#include "ReportsFixture.h"

#include "measure/kit/DomainCatalog.h"
#include "reports/DomainTables.h"
#include "reports/GeneratedTables.h"
#include "reports/ReportAssembly.h"
#include "reports/ReportContext.h"
#include "reports/ReportDocument.h"
#include "reports/ReportSettings.h"
#include "reports/TDMSprawozdanie.h"

#include <QTemporaryDir>

using namespace tvx::reports;

namespace {

class LightingTablesTest : public tvx::test::ReportsFixture {
protected:
    // Every fragment is written as one RTF group whose body is a role word followed by
    // placeholders. Each line the writer produces therefore reads back as the role plus its values
    // separated by '|'.
    void SetUp() override
    {
        ReportsFixture::SetUp();
        order = sampleOrder();
        // These are the sample order's scope lines of the two lighting domains. A missing one
        // stops the test before any table is written.
        os = scopeLine(order, QStringLiteral("OS"));
        oe = scopeLine(order, QStringLiteral("OE"));
        ASSERT_GT(os, 0);
        ASSERT_GT(oe, 0);
        // The bodies must follow the order of the domain's layout-1 fragment names, because
        // write() pairs names and bodies by position. The placeholders after a role become the
        // fields that the tests index.
        const QStringList osRoles{"HEAD <NRTABELI>|<MIEJSCEBADANH>|<OSWIETLENIEOGOLNE>",
                                  "ZONE <LP>|<MIEJSCEBADOSW>|<EPOMIAR>|<ESR>|<UESR>|<ENDN>|<EOCENA>|<RSR>|<URSR>|<RNDN>|<ROCENA>",
                                  "END"};
        write(fragments("OS"), osRoles);
        const QStringList oeRoles{"HEAD <BADANEPOMIESZCZENIE>|<CZASZADZIALANIA>",
                                  "LUMINAIRE <LPO>|<RODZOPRAWY>|<ILOSCOPR>",
                                  "LUMINAIRESEND",
                                  "ZONESHEAD",
                                  "ZONE <STREFAOSWE>|<ESROE>|<ESRPN>|<EMIN>|<EMINPN>|<EDEOE>|<UEDEOE>|<EDENORMA>|<EDEPN>",
                                  "POINT <LP>|<PUNKTOE>|<EIOE>|<EIPN>",
                                  "MORE <LP>|<PUNKTOE>|<EIOE>|<EIPN>",
                                  "END"};
        write(fragments("OE"), oeRoles);
        // The limit values of the other domains of the sample order, as plain lines.
        for (const char* stem : {"NDSCHEMIA", "NDSPYL", "NDSWLO"})
            for (const char* role : {"NAG", "WI", "END"})
                writeFragment(QLatin1String(stem) + QLatin1String(role) + QStringLiteral(".rtf"), QLatin1String(stem));
        // Each of these fragments has its own stem as its body, so a test can tell from the output
        // lines whether the fragment was written.
        for (const char* name : {"NDSHALSA.rtf", "NDSDRGANIAOG.rtf", "NDSDRGANIAMI.rtf", "NDSWYDATEK.rtf", "NDSMIKUM.rtf",
                                 "NDSOSWIETLENIENAG.rtf", "NDSOSWIETLENIEEND.rtf", "NDSOSWAW.rtf"})
            writeFragment(QLatin1String(name), QString::fromLatin1(name).section(QLatin1Char('.'), 0, 0));
        // A requirement line carries its number, standard, point, maintained illuminance and
        // uniformity. The last two are what the requirements test checks.
        writeFragment(QStringLiteral("NDSOSWIETLENIEPKT.rtf"),
                      QStringLiteral("REQ <LPNDNOSW>|<NORMAOSW>|<PUNKTNORMY>|<ESREKSPLOATACYJNE>|<REKSPLOATACYJNA>"));
    }
    // value(1) gives an empty list when the domain has no layout 1. The size check in write() then
    // fails.
    static QStringList fragments(const char* code)
    {
        return tvx::measure::domainCatalog().built(QLatin1String(code))->reportTables.layouts.value(1);
    }
    void write(const QStringList& names, const QStringList& bodies)
    {
        // An ASSERT inside a void helper only leaves the helper. The calling SetUp goes on.
        ASSERT_EQ(names.size(), bodies.size());
        for (int i = 0; i < names.size(); ++i)
            writeFragment(names[i], bodies[i]);
    }
    void writeFragment(const QString& name, const QString& body)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Fragments are encoded in code page 1250 and wrapped in braces. runWriter relies on this
        // to strip exactly one character from each end of a line.
        f.write(tvx::toCp1250(QLatin1Char('{') + body + QStringLiteral("}\r\n")));
    }
    QStringList run(const char* code, qint64 line)
    {
        // Renders only the tables of the given scope line for one domain, in layout 1.
        return runWriter(ReportTarget::line(order, line), [code](ReportContext& context) {
            DomainTables(context, *tvx::measure::domainCatalog().built(QLatin1String(code))).write(1);
        });
    }
    QStringList runWriter(const ReportTarget& target, const std::function<void(ReportContext&)>& writer)
    {
        // Builds a report context without assembling a whole report. It uses default settings,
        // Word 7 escaping and the temporary directory as the fragment source, and the body
        // callback always returns empty placeholders.
        ReportSettings settings;
        TDMSprawozdanie data(connection(), target);
        data.TKlient.open();
        ReportDocument doc(tvx::rtf::PolishEscaper(tvx::WordMode::Word7OrOlder), {}, dir.path());
        ReportProgress progress;
        ReportContext context(data, settings, doc, progress);
        context.body = [](int) { return tvx::rtf::Placeholders(); };
        writer(context);
        QStringList lines;
        // mid(1, size - 2) removes the outer braces, so "{END}" becomes "END".
        for (const QString& l : doc.writer().document().lines())
            lines << l.mid(1, l.size() - 2);
        return lines;
    }
    // Keeps only the lines whose first word is the role and drops that word and its space, so
    // "ZONE 1|..." gives "1|...". A line that is just the role, such as "END", has no space and is
    // not kept.
    static QStringList starting(const QStringList& lines, const QString& role)
    {
        QStringList out;
        for (const QString& l : lines)
            if (l.startsWith(role + QLatin1Char(' ')))
                out << l.mid(role.size() + 1);
        return out;
    }
    /// The first zone of the sample room of `table`.
    qint64 firstZone(const char* table, qint64 line)
    {
        // OSWWYNIKI is joined with OSWZLEC and any other table with OSWEWZLEC. With no matching
        // row the empty result converts to 0.
        return value(QStringLiteral("SELECT W.NumerRec FROM %1 W JOIN %2 P ON W.NrOswZlec = P.NumerRec WHERE "
                                    "P.NrZleceniaZakr = ? ORDER BY W.NumerRec LIMIT 1")
                         .arg(QLatin1String(table),
                              QLatin1String(table) == QLatin1String("OSWWYNIKI") ? QStringLiteral("OSWZLEC")
                                                                                 : QStringLiteral("OSWEWZLEC")),
                     {line})
            .toLongLong();
    }

    QTemporaryDir dir;
    qint64 order = 0, os = 0, oe = 0;
};

// The lighting domains have one layout of their tables: a layout number of
// the report settings other than 1 (one imported from another installation)
// still writes them, never leaves them out of the report.
TEST_F(LightingTablesTest, TablesAreWrittenWhateverLayoutTheSettingsHold)
{
    // The empty string covers a layout that was never set.
    for (const char* layout : {"1", "2", "3", "7", ""}) {
        exec(QStringLiteral("UPDATE RaportMetody SET Dane1A = ? WHERE Dziedzina IN ('OS', 'OE')"),
             {QString::fromLatin1(layout)});
        // Only the fragment names the assembly used are checked: the first layout-1 fragment of
        // each lighting domain must be among them.
        const ReportResult result = assembleReport(*module, ReportTarget::wholeOrder(order), reportPath());
        for (const char* code : {"OS", "OE"})
            EXPECT_TRUE(result.fragments.contains(fragments(code).first()))
                << code << " with layout " << layout << ": "
                << result.fragments.join(QLatin1Char(' ')).toStdString();
    }
}

TEST_F(LightingTablesTest, WorkplaceZonesAreWrittenWithTheirValuesAndJudgements)
{
    // With zero result places the mean 519,6 prints as "520". The uniformity still shows two
    // places ("0,96").
    exec(QStringLiteral("UPDATE METODYBADLAB SET WynikMiejsc = 0, OblNiepRozsz = 2 WHERE Dziedzina = 'OS'"));
    const QStringList lines = run("OS", os);
    ASSERT_EQ(starting(lines, QStringLiteral("HEAD")).size(), 1);
    const QStringList zones = starting(lines, QStringLiteral("ZONE"));
    ASSERT_EQ(zones.size(), 3);
    // 520 540 498 510 530: Eśr = 519,6 against 500; Uo = 498 / 519,6 = 0,958 against 0,60.
    const QStringList first = zones[0].split(QLatin1Char('|'));
    EXPECT_EQ(first[0], QStringLiteral("1"));
    EXPECT_EQ(first[2], QStringLiteral("520 540 498 510 530"));
    EXPECT_EQ(first[3], QStringLiteral("520"));
    EXPECT_TRUE(first[4].startsWith(QStringLiteral("±")));
    EXPECT_EQ(first[6], QStringLiteral("TAK"));
    EXPECT_EQ(first[7], QStringLiteral("0,96"));
    EXPECT_EQ(first[9], QStringLiteral("0,60"));
    EXPECT_EQ(first[10], QStringLiteral("TAK"));
    // 470 455 480 462: Eśr = 466,75 below the 500 required.
    EXPECT_EQ(zones[2].split(QLatin1Char('|'))[6], QStringLiteral("NIE"));
    EXPECT_EQ(lines.last(), QStringLiteral("END"));
}

TEST_F(LightingTablesTest, WorkplaceJudgementsAtTheLimitAndWithoutARequirement)
{
    // Each case overwrites the first zone's stored values and renders the table again, so only
    // that zone's judgements change between cases.
    const qint64 zone = firstZone("OSWWYNIKI", os);
    const struct {
        QVariant mean, required, uniformity, requiredUniformity;
        const char *illuminance, *uniformityJudgement;
    } cases[] = {
        {500.0, 500.0, 0.6, 0.6, "TAK", "TAK"},             // exactly at both limits
        {499.99, 500.0, 0.59, 0.6, "NIE", "NIE"},          // just below both
        {500.01, 500.0, 0.61, 0.6, "TAK", "TAK"},          // just above both
        {(300.1 + 299.9) / 2, 300.0, 0.7, QVariant(), "TAK", "--"}, // no uniformity required
        {QVariant(), 500.0, QVariant(), 0.6, "--", "--"},  // not computed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.illuminance);
        exec(QStringLiteral("UPDATE OSWWYNIKI SET SrednieE = ?, NormaE = ?, Rownomiernosc = ?, NormaU = ? "
                            "WHERE NumerRec = ?"),
             {c.mean, c.required, c.uniformity, c.requiredUniformity, zone});
        const QStringList first = starting(run("OS", os), QStringLiteral("ZONE")).value(0).split(QLatin1Char('|'));
        // Eleven fields, one for each placeholder of the OS ZONE body.
        ASSERT_EQ(first.size(), 11);
        EXPECT_EQ(first[6], QLatin1String(c.illuminance));
        EXPECT_EQ(first[10], QLatin1String(c.uniformityJudgement));
    }
}

TEST_F(LightingTablesTest, EmergencyRoomWritesItsLuminairesZonesAndPointsJudged)
{
    const QStringList lines = run("OE", oe);
    EXPECT_TRUE(starting(lines, QStringLiteral("HEAD")).value(0).startsWith(QStringLiteral("Korytarz ewakuacyjny, parter|")));
    const QStringList luminaires = starting(lines, QStringLiteral("LUMINAIRE"));
    ASSERT_EQ(luminaires.size(), 2);
    EXPECT_TRUE(luminaires[1].startsWith(QStringLiteral("2|")));
    const QStringList zones = starting(lines, QStringLiteral("ZONE"));
    ASSERT_EQ(zones.size(), 2);
    // Escape route 2,0 1,0 0,6 1,4 lx: Eśr 1,25 >= 1; Emin 0,6 >= 0,5; Emax/Emin 3,3 <= 40.
    const QStringList route = zones[0].split(QLatin1Char('|'));
    // The indexes follow the OE ZONE placeholders: 1 mean, 2 its judgement, 3 minimum, 4 its
    // judgement, 5 Emax/Emin, 6 its uncertainty, 7 the largest allowed ratio, 8 ratio judgement.
    ASSERT_EQ(route.size(), 9);
    EXPECT_EQ(route[1], QStringLiteral("1,25"));
    EXPECT_EQ(route[2], QStringLiteral("TAK"));
    EXPECT_EQ(route[3], QStringLiteral("0,60"));
    EXPECT_EQ(route[4], QStringLiteral("TAK"));
    EXPECT_EQ(route[5], QStringLiteral("3,3"));
    EXPECT_TRUE(route[6].startsWith(QStringLiteral("±")));
    EXPECT_EQ(route[7], QStringLiteral("40"));
    EXPECT_EQ(route[8], QStringLiteral("TAK"));
    // The first-aid point requires neither a mean nor a ratio.
    const QStringList aid = zones[1].split(QLatin1Char('|'));
    EXPECT_EQ(aid[2], QStringLiteral("--"));
    EXPECT_EQ(aid[4], QStringLiteral("TAK")); // 6,2 >= 5
    EXPECT_EQ(aid[8], QStringLiteral("--"));
    // Points numbered across the room; each judged against its zone's minimum.
    const QStringList first = starting(lines, QStringLiteral("POINT"));
    const QStringList more = starting(lines, QStringLiteral("MORE"));
    ASSERT_EQ(first.size(), 2);
    ASSERT_EQ(more.size(), 3);
    EXPECT_EQ(first[0], QStringLiteral("1|1|2,00|TAK"));
    EXPECT_EQ(more[1], QStringLiteral("3|3|0,60|TAK"));
    EXPECT_EQ(first[1], QStringLiteral("5|5|6,20|TAK"));
}

TEST_F(LightingTablesTest, EmergencyJudgementsAtEachLimitOfPnEn1838)
{
    // This reads OSWEWWYNIKI joined with OSWEWZLEC, the emergency results.
    const qint64 zone = firstZone("OSWEWWYNIKI", oe);
    const qint64 point = value(QStringLiteral("SELECT NumerRec FROM OSWEWPUNKT WHERE NrOswStrefa = ? ORDER BY NumerRec "
                                              "LIMIT 1"),
                               {zone})
                             .toLongLong();
    const struct {
        QVariant ratio, maxRatio, minimum, requiredMinimum;
        const char *ratioJudgement, *minimumJudgement;
    } cases[] = {
        {40.0, 40.0, 0.5, 0.5, "TAK", "TAK"},       // exactly at the limits
        {40.01, 40.0, 0.49, 0.5, "NIE", "NIE"},     // past them
        {39.99, 40.0, 0.51, 0.5, "TAK", "TAK"},     // within them
        {3.3, QVariant(), 0.6, QVariant(), "--", "--"}, // no requirement
        {QVariant(), 40.0, 0.5, 0.5, "--", "TAK"},  // no ratio (a reading of 0 lx)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratioJudgement);
        // The zone row holds the ratio and both requirements. The point's reading stands for the
        // minimum that the POINT line judges.
        exec(QStringLiteral("UPDATE OSWEWWYNIKI SET StosunekE = ?, NormaEmaxDoEmin = ?, NormaEmin = ? WHERE NumerRec = ?"),
             {c.ratio, c.maxRatio, c.requiredMinimum, zone});
        exec(QStringLiteral("UPDATE OSWEWPUNKT SET WynikE = ? WHERE NumerRec = ?"), {c.minimum, point});
        const QStringList lines = run("OE", oe);
        const QStringList zoneLine = starting(lines, QStringLiteral("ZONE")).value(0).split(QLatin1Char('|'));
        ASSERT_EQ(zoneLine.size(), 9);
        EXPECT_EQ(zoneLine[8], QLatin1String(c.ratioJudgement));
        const QStringList pointLine = starting(lines, QStringLiteral("POINT")).value(0).split(QLatin1Char('|'));
        ASSERT_EQ(pointLine.size(), 4);
        EXPECT_EQ(pointLine[3], QLatin1String(c.minimumJudgement));
    }
}

TEST_F(LightingTablesTest, TheOrdersLightingRequirementsAreListedOnceEach)
{
    // Only the limit-value tables are written, over the whole order rather than one line.
    const QStringList lines =
        runWriter(ReportTarget::wholeOrder(order), [](ReportContext& context) { GeneratedTables(context).limitValues(); });
    const QStringList requirements = starting(lines, QStringLiteral("REQ"));
    // Two of the three sample zones share their requirement.
    ASSERT_EQ(requirements.size(), 2);
    EXPECT_TRUE(requirements[0].startsWith(QStringLiteral("1|PN-EN 12464-1:2012")));
    // The order of the two requirements is not fixed, so either one may be the one carrying 500 lx
    // and 0,6.
    EXPECT_TRUE(requirements[0].endsWith(QStringLiteral("|500|0,6")) || requirements[1].endsWith(QStringLiteral("|500|0,6")));
    // These stem lines come from the plain fragments written in SetUp.
    EXPECT_TRUE(lines.contains(QStringLiteral("NDSOSWIETLENIENAG")));
    EXPECT_TRUE(lines.contains(QStringLiteral("NDSOSWAW")));
}

} // namespace
